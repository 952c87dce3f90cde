// The in-game heads-up display: the counting score that swells while it counts, the points of the last
// bounce, the name of the move just made, the milestone pulse, and hiding during a pause.
// Depends on: BRVScreen, UIColorAnimation, BRVTimer, BRVNumber, the game manager and game events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/routine.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "game/core/IGameHeadsUpDisplay.hpp"
#include "game/core/QXGameManagerWorld.hpp"
#include "game/core/ZMTutorialHud.hpp"
#include "game/screens/ZMGameScoreUI.hpp"
#include "game/screens/ZMMultiplierBadge.hpp"
#include "game/world/WorldScreens.hpp"

// A label's font: the system font at a size, regular or bold (size 0 keeps the label's own size).
struct LabelFont {
    int fontSize = 0;
    bool bold = false;
};

class ZMGameUIScreen : public BRVScreen,
                       public IGameUIScreen,
                       public IGameHeadsUpDisplay,
                       public IZMTutorialHud {
  public:
    eng::Ref<eng::ui::Text> scoreLabel, scorePulseLabel, scoreChangeLabel, perfectLabel;
    LabelFont scoreLabelFont, scoreLabel1000Font;
    std::vector<eng::Ref<UIColorAnimation>> fadeUIElements;
    eng::Ref<ZMMultiplierBadge> multiplierBadge;
    eng::Ref<eng::ui::Button> pauseButton;
    eng::Ref<ZMGameScoreUI> scoreUI; // may be absent
    float scoreMetaFadeOff = 0.8f;
    float scoreMetaFadeDuration = 1.0f;
    eng::Color scoreDescriptionLabelColor{1.0f}, scoreChangeLabelColor{1.0f};
    float scoreDescriptionTimer = 0.0f, scoreChangeTimer = 0.0f;
    int currentScore = 0, targetScore = 0;
    bool updateScoreLoopRunning = false;
    float scoreLabelMinScale = 1.0f, scoreLabelMaxScale = 1.2f, scoreLabelScaleDuration = 0.8f;
    float scoreLabelScaleStartTime = -1.0f;
    BRVTimerPtr scoreScaleDownTimer;
    float defaultScoreIncrementInterval = 0.07f;

    // The score to show: at once with skipAnimation, else counted up to (the large font above 1000).
    void SetScore(int score, bool skipAnimation) override;
    // "+" and the points gained, for a change above 0.
    void SetScoreChanged(int scoreChange) override;
    // The name of the move (perfect, spin, chain), when there is one.
    void DisplayMove(int perfectChainCount, int spinCount, int noInputConsecutiveBounceCount) override;
    // The move's name as the label shows it ("" for none).
    static std::string GetMoveDescription(int perfectChainCount, int spinCount,
                                          int noInputConsecutiveBounceCount);
    void SetScoreColor(const eng::Color& scoreColor, const eng::Color& scoreMetaColor) override;
    void SetInGameUIComponentsActive(bool isActive);
    // The score display as the tutorial hides and shows it.
    bool HasGameScoreUI() override { return scoreUI.get() != nullptr; }
    bool IsGameScoreUIVisible() override { return scoreUI && scoreUI->IsVisible(); }
    void SetGameScoreUIVisible(bool isVisible) override {
        if (auto* s = scoreUI.get()) s->SetVisible(isVisible);
    }

    void OnLoad() override;
    void Update() override;
    void OnDestroy() override;

  protected:
    void OnShow() override;

  private:
    void OnPause() { Hide(true); }
    void OnUnpause();
    void HandleOnScoreMilestoneAchieved();
    void HandleGameStart();
    void UpdateScoreLoop();
    eng::Routine UpdateScoreLabelLoop();
    void ScaleScoreToNormal();
    void UpdateScoreLabel();
    float ScoreLabelScaleFactor() const;
    float GetScoreLabelAlphaWithTimer(float timer) const;
    void SetScoreLabelScale(float s);

    std::vector<eng::Subscription> subscriptions_;
};
