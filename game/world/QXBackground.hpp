// The sky behind the island: a four-vertex quad whose vertex colours make a vertical gradient (bottom,
// top, bottom, top). It moves on through a list of colour themes (each also giving the heads-up
// display's score colour), flashes its top white on a lightning strike, and keeps a storm mode in
// which theme changes are ignored. QXGameBackground is the in-game sky, which follows the game
// manager's lightning and theme events. Depends on: BRVTimer, BRVColor, BRVUI, the screens' interfaces
// (WorldScreens), the game manager's events, eng render.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "eng/events.hpp"
#include "eng/render.hpp"
#include "framework/BRVTimer.hpp"

class BRVScreen;
class IGameUIScreen;

// One colour theme: the sky's top and bottom and the score's colour.
struct ZMGameBackgroundColorTheme {
    glm::vec4 top{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 bottom{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 score{1.0f, 1.0f, 1.0f, 1.0f};
};

class QXBackground : public eng::Behaviour {
  public:
    std::vector<ZMGameBackgroundColorTheme> colorThemes;
    int themeIndex = 0;
    glm::vec4 topColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 bottomColor{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 targetScoreColor{1.0f};
    glm::vec4 scoreColor{1.0f};            // the start of every timed score-colour blend
    std::vector<glm::vec4> gradientColors; // bottom, top, bottom, top
    float flashDuration = 0.4f;
    float flashTimer = 0.0f;
    BRVTimerPtr themeChangeTransitionTimer;
    glm::vec4 stormTop{0.0f, 0.0f, 0.0f, 1.0f}, stormBottom{0.0f, 0.0f, 0.0f, 1.0f}, stormScore{1.0f};
    bool isStorm = false;
    std::vector<glm::vec4> ScoreColors;
    eng::Ref<BRVScreen> gameUI; // the heads-up display (an IGameUIScreen)

    float FlashProgress() const { return flashDuration > 0.0f ? 1.0f - flashTimer / flashDuration : 1.0f; }
    bool IsStorm() const { return isStorm; }
    const std::vector<glm::vec4>& GradientColors() const { return gradientColors; }

    // The theme at themeIndex modulo the count; nullptr and "CurrentColorTheme is null!" without themes.
    const ZMGameBackgroundColorTheme* CurrentColorTheme() const;
    // Moves to the colours over `duration` seconds (at once for 0 or less).
    void SetNewColors(const ZMGameBackgroundColorTheme& theme, float duration);
    void SetNewColors(const glm::vec4& newTop, const glm::vec4& newBottom, const glm::vec4& newScore,
                      float duration);
    // The theme at that index over 0.8 s (themeIndex unchanged; an index outside the list is logged).
    void SetThemeWithIndex(int newThemeIndex);
    // Outside a storm: the next theme in list order, wrapping round.
    void HandleOnThemeChange();
    // Starts a flash of the top; a transition started since the last flash completes at once.
    void Flash();
    // Theme 0, storm off, the theme's colours at once.
    void Reset();
    // On: the storm colours over 0.8 s (from off only); either way the flag takes the value.
    void SetStorm(bool storm);
    // ScoreColors[(index + count) mod count]; magenta without colours.
    glm::vec4 GetScoreColorWithIndex(int index) const;
    // The heads-up display (looked up and cached; an error line and nullptr when none is loaded).
    IGameUIScreen* GameUI();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  protected:
    void OnColorTransitionComplete();
    void WriteColors(const glm::vec4& top, const glm::vec4& bottom);
    void ApplyToMesh();
    eng::render::Mesh* mesh();

  private:
    std::shared_ptr<eng::render::Mesh> mesh_;
    bool meshLooked_ = false;
};

class QXGameBackground : public QXBackground {
  public:
    // Flash on a lightning strike, the next theme on a theme change.
    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Subscription lightningListener_, themeListener_;
};
