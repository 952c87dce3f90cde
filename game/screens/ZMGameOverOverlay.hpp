// The alternative game-over screen: after each game the score counts up from 0 over 3.5 s while the reveal
// plays behind it, a panel shows the best score or the new high score (with its particle burst), the
// score container fades in on the reveal's cue, the notification prompt may follow after 5 s, and the
// Share, Play and Menu buttons share a text, restart after the start advert, or leave for the menu.
// Hidden once the game scene has loaded. Depends on: BRVScreen, BRVTimer, BRVEase, BRVNumber,
// UIColorAnimation, ParticleRealtimeAnimator, ZMScoreRevealSpriteAnimationManager,
// ZMNotificationSettingsModal, ZMLocalizedScreenHelper, UIBasicData, ZMMainMenuScreen, ZMStats,
// ZMSettings, ZMLifeManager, QXGameManager, BRVGameEventManager, Fernhub, BRVShare, analytics.
#pragma once

#include <string>
#include <vector>

#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "eng/ui.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ui/BRVScreen.hpp"

class ParticleRealtimeAnimator;
class UIColorAnimation;
class ZMScoreRevealSpriteAnimationManager;

class ZMGameOverOverlay : public BRVScreen, public ReferenceCensus {
  public:
    static constexpr float kScoreCountDuration = 3.5f;      // real seconds
    static constexpr float kNotificationPromptDelay = 5.0f; // game seconds after the overlay shows
    static constexpr float kScoreContainerFadeDuration = 1.0f;

    eng::ObjectRef bestScorePanel, newHighScorePanel; // exactly one is active after a game
    eng::Ref<eng::ui::Text> scoreLabel;
    eng::Ref<ParticleRealtimeAnimator> newHighscoreParticleAnimator;           // may be unset
    eng::Ref<ZMScoreRevealSpriteAnimationManager> scoreRevealAnimationManager; // may be unset
    std::vector<eng::Ref<UIColorAnimation>> scoreContainerElements;
    // The template path of the share-picture stage; the stage made from it for this showing.
    std::string shareImageTemplate;
    eng::ObjectRef shareImageInstance;
    eng::ObjectRef polaroidAnimationController; // nothing of the overlay moves it

    // Bound to Play: the start advert, then the overlay hides and the global Restart event restarts the
    // game at once, without the return transition.
    void OnPressPlay();
    // Bound to Menu: back to the menu.
    void OnPressMenu();
    // Bound to Share: shares "I just scored <score> on ZUMI!" and logs the share with its score range.
    void OnPressShare();
    // The reveal has shown its eleventh frame: the score container fades in, element by element.
    void OnScoreAnimationContainerComplete();
    // The notification prompt 5 s from now; the cancel clears the flag that asks for it.
    void StartShowNotificationSettingsPopup();
    void CancelShowNotificationSettingsPopup();

    void OnLoad() override;
    void OnDestroy() override;
    void UnsetReferences(std::vector<std::string>& out) const override;
    const eng::MessageTable& messageTable() const override;

    // The share's completion (the share sheet's result): logs it and the analytics event.
    static void OnShareComplete(bool completed, const std::string& activityType);

  protected:
    void OnPreShow() override;
    void OnShow() override;
    void OnHide() override;

  private:
    void OnGameComplete();
    void OnLoadComplete() { Hide(true); }
    void AnimateScoreLabelToScore();
    void SetScoreLabel(int score);
    void OnScoreAnimationComplete();
    void LoadShareImage();
    eng::Routine ShowNotificationSettingsPopup();

    BRVTimerPtr scoreTimer_;
    eng::Subscription gameCompleteListener_, loadCompleteListener_;
};
