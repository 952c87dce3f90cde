// The sequence of the end screen's elements: title and buttons sliding in along the transition curve,
// the golden score landing 0.7 s later with the sky's flash and the hat reveal after it, the polaroid
// 2.05 s after the slide; and the way out, everything sliding and fading away. Depends on: BRVTimer,
// BRVUIBasicAnimation, UIColorAnimation, ZMGameOverScoreText, ZMEndScreenOverlay, QXBackground,
// ZMHatUnlockAnimationController.
#pragma once

#include <any>
#include <string_view>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ui/BRVUIBasicAnimation.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "game/screens/ZMGameOverScoreText.hpp"
#include "game/screens/ZMHatUnlockAnimationController.hpp"
#include "game/world/QXBackground.hpp"

class ZMEndScreenOverlay;

class ZMEndScreenAnimationController : public eng::Behaviour, public ReferenceCensus {
  public:
    ZMEndScreenAnimationController() { setWantsUpdate(false); }
    bool isScoreAnimating = false; // from the arming of the score step to the end of its impact
    bool cancelAnimation = false;
    bool transitionPolaroid = false; // only written to log lines
    bool isPolaroidTransitioning = false;
    eng::Ref<ZMHatUnlockAnimationController> hatUnlockAnimationController; // the hat panel
    // The game's sky, flashed when the score lands (the game scene's QXGameBackground when unset).
    eng::Ref<QXBackground> gameBackground;
    eng::Ref<BRVUIBasicAnimation> titleAnimation, menuButtonAnimation, playButtonAnimation;
    eng::Ref<BRVUIBasicAnimation> scoreHeaderAnimation, scoreContainerAnimation;
    eng::Ref<ZMGameOverScoreText> goldScoreText;
    eng::Ref<UIColorAnimation> scoreHeader, scoreContainer;
    BRVTimerPtr transitionTimer; // shared by both ways, so a new one replaces a running one

    // The way in, over duration along the curve; then the score step after 0.7 s and the polaroid
    // step after 2.05 s (game time).
    void TriggerTransition(float duration, const eng::AnimationCurve& curve);
    // The way out, over duration along the curve.
    void TriggerTransitionToGame(float duration, const eng::AnimationCurve& curve);
    // The golden score off, the score header and container invisible (also the "OnScreenHide" message).
    void OnScreenHide();
    // The score step alone: armed at once, run after delay seconds of game time.
    void TriggerScoreText(float delay);
    // Stops the running transition where it is (without its completion); the main UI away, the score
    // UI in place.
    void ReturnToGame();
    // Gives up the polaroid step: its flags cleared and set, the polaroid reset and hidden.
    void CancelAnimation();
    // A transition runs or the score is landing.
    bool IsAnimating() const;
    void SetMainUIAnimationProgress(float progress);
    void SetScoreUIAnimationProgress(float progress);
    // The overlay on the same object (looked up on first use, cached).
    ZMEndScreenOverlay* endScreenOverlay();

    // The hat panel, the golden score and the title and button slides must be wired.
    void UnsetReferences(std::vector<std::string>& out) const override;
    void Awake() override;
    void Start() override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Routine TriggerScoreTextWithDelay(float delay);
    void TriggerScoreText();
    void TriggerPolaroid(float delay);
    eng::Routine TriggerPolaroidWithDelay(float delay);
    void TriggerPolaroid();
    void FadeInScoreUI();
    void FadeOutScoreUI();
    void SetMainUIObjectsActive(bool active);
    void FlashGameBackground();
    void RevealHat();
    eng::Ref<ZMEndScreenOverlay> _endScreenOverlay;
};
