// The large score text of the heads-up display: its wish to be visible, held back while a tutorial
// screen is up, its colour and its reset to the in-game place. Depends on: eng ui and render, the
// tutorial manager and the game states.
#pragma once

#include <optional>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/ui.hpp"
#include "framework/ZMGameState.hpp"

class ZMGameScoreUI : public eng::Behaviour {
  public:
    ZMGameScoreUI() { setWantsUpdate(false); }
    float inGameReflectionOffset = 0.85f;
    float gameOverReflectionOffset = 0.6f;
    eng::Ref<eng::ui::RectTransform> transitionPosition; // the text's game-over place
    glm::vec3 defaultPosition{0.0f};
    bool wantsToBeVisible = true;
    bool visiblitySuppressed = false;

    // Records the wish; the text is on only while it is wished and not held back.
    void SetVisible(bool isVisible);
    // Whether the text is enabled.
    bool IsVisible();
    void SetColor(const eng::Color& color);
    // Back at the in-game place with the in-game reflection.
    void ResetToGame();
    // Flies to the game-over place along the curve over `duration` (pause-aware), the reflection
    // following and the text fading out once the curve passes 1/1.2.
    void TransitionToGameOver(float duration, const eng::AnimationCurve& animationCurve);

    void Awake() override;
    void OnDestroy() override;

  private:
    eng::ui::Text* text();
    void SetReflectionOffset(float v);
    void OnTutorialScreenVisibilityChanged(bool isVisible);
    void OnGameStateChange(ZMGameState state);

    eng::Ref<eng::ui::Text> _text;
    std::optional<int> _offsetId;
    eng::Subscription tutorialListener_, stateListener_;
};
