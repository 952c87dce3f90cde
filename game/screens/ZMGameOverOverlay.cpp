/*
 * Runs the game-over screen from the end of one game to the start of the next. The game-complete
 * event picks the panel and shows the overlay; OnShow resets the label, starts loading the reveal
 * and begins the count-up. When the count ends, the reveal plays, a record sets off the particles
 * and the share stage is built; the reveal later calls back by message to fade in the score
 * container. OnHide undoes all of this, so each showing starts afresh. Callbacks that outlive a
 * call hold a Ref and check it before touching the overlay.
 */
#include "game/screens/ZMGameOverOverlay.hpp"

#include <cmath>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "framework/Analytics/Event.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/Analytics/Util.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVNumber.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/UIBasicData.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMLoadingComplete.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMNotificationSettingsModal.hpp"
#include "game/screens/ZMScoreRevealSpriteAnimationManager.hpp"
#include "render/ParticleRealtimeAnimator.hpp"
#include "services/Lives/ZMLifeManager.hpp"
#include "services/Localization/ZMLocalizedScreenHelper.hpp"
#include "services/Notify/Manager.hpp"
#include "services/Share/BRVShare.hpp"
#include "services/publisher/Fernhub.hpp"

namespace {
// Far from the game, where the share-picture stage renders unseen.
const glm::vec3 kShareStagePosition{10000.0f, 10000.0f, 10000.0f};
// The share sheet's anchor, from the screen's top-right corner in pixels.
constexpr float kShareAnchorRight = 108.0f, kShareAnchorTop = 125.0f;

std::string boolText(bool b) { return b ? "True" : "False"; }
} // namespace

// ----- loading, showing and hiding ---------------------------------------------------------------------

void ZMGameOverOverlay::OnLoad() {
    // The subscriptions and the timer capture this reference rather than a bare pointer, so a call
    // that arrives after the overlay is destroyed does nothing.
    eng::Ref<ZMGameOverOverlay> self(this);
    gameCompleteListener_ = eng::subscribe(QXGameManager::OnGameComplete, [self] {
        if (ZMGameOverOverlay* s = self.get()) s->OnGameComplete();
    });
    loadCompleteListener_ = eng::subscribe(ZMLoadingComplete::OnLoadComplete, [self] {
        if (ZMGameOverOverlay* s = self.get()) s->OnLoadComplete();
    });
}

void ZMGameOverOverlay::OnDestroy() {
    gameCompleteListener_.reset();
    loadCompleteListener_.reset();
    // A running count-up would otherwise go on ticking for an overlay that no longer exists.
    if (scoreTimer_) scoreTimer_->Invalidate();
}

void ZMGameOverOverlay::OnGameComplete() {
    // Read once and used for both panels, so exactly one of them is active, and settled before
    // Show so that the wrong panel is never seen.
    const bool beat = ZMStats::BeatHighscore();
    if (eng::GameObject* p = bestScorePanel.get()) p->SetActive(!beat);
    if (eng::GameObject* p = newHighScorePanel.get()) p->SetActive(beat);
    Show(true);
}

void ZMGameOverOverlay::OnPreShow() {
    // The elements stay hidden through the count-up, until OnScoreAnimationContainerComplete makes
    // them visible and fades them in.
    for (auto& e : scoreContainerElements)
        if (UIColorAnimation* a = e.get()) a->SetVisible(false);
}

void ZMGameOverOverlay::OnShow() {
    BRVUI::LazySetVisible<ZMMainMenuScreen>(false, true);
    // Without this the label would keep the previous game's score until the count-up's first tick.
    SetScoreLabel(0);
    UIBasicData::UpdateAllValues();
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(this);
    BRV::Notify::Manager::RemoveNotificationBadge(false);
    // The flag stays set across games until the modal's callback or the cancel clears it, so the
    // prompt can come back after the next game.
    const bool prompt = ZMSettings::DisplayNotificationSettingsModalOnGameComplete;
    eng::log::info("DisplayNotificationSettingsModalOnGameComplete = " + boolText(prompt));
    if (prompt) StartShowNotificationSettingsPopup();
    // Loading starts together with the count so that the frames have its 3.5 seconds to arrive
    // before Play is called.
    if (ZMScoreRevealSpriteAnimationManager* r = scoreRevealAnimationManager.get()) r->StartLoading();
    AnimateScoreLabelToScore();
}

void ZMGameOverOverlay::OnHide() {
    // The count-up belongs to this showing: a late completion would start the reveal and the share stage
    // of a game that is gone.
    if (scoreTimer_) scoreTimer_->Invalidate();
    // The burst, the reveal and the stage are cleared one by one, each only if present, as a game
    // may end without a record or be left before the count is over.
    if (ParticleRealtimeAnimator* p = newHighscoreParticleAnimator.get()) p->Kill();
    if (ZMScoreRevealSpriteAnimationManager* r = scoreRevealAnimationManager.get()) r->Reset();
    if (eng::GameObject* stage = shareImageInstance.get()) eng::Destroy(stage);
    // LoadShareImage returns early while this is set, so leaving it filled would keep the next
    // showing from staging its own picture.
    shareImageInstance = {};
}

// ----- the count-up ------------------------------------------------------------------------------------

void ZMGameOverOverlay::SetScoreLabel(int score) {
    if (eng::ui::Text* t = scoreLabel.get()) t->text = BRVNumber::FormattedNumberString(score);
}

void ZMGameOverOverlay::AnimateScoreLabelToScore() {
    // The target is fixed when the count starts and captured by both callbacks, so the ticks and
    // the final value agree even if the statistics change meanwhile.
    const int target = ZMStats::CurrentScore();
    eng::Ref<ZMGameOverOverlay> self(this);
    // The timer is kept in scoreTimer_ so that OnHide and OnDestroy can stop it, and so that a new
    // showing takes over the same slot rather than running a second count beside it.
    BRVTimer::Reuse(
        scoreTimer_, kScoreCountDuration,
        [self, target](BRVTimer&) {
            ZMGameOverOverlay* s = self.get();
            if (!s) return;
            // The exact target is written at the end because the ticks round down: with a target
            // of 250 and an eased value of 0.999 the last tick would show 249.
            s->SetScoreLabel(target);
            s->OnScoreAnimationComplete();
        },
        [self, target](BRVTimer& t) {
            ZMGameOverOverlay* s = self.get();
            if (!s) return;
            const float eased = BRVEase::QuickRampSlowOut(t.Progress());
            // Truncating keeps the label at or below the true score while the eased value is at
            // most 1; a target of 250 at 0.5 shows 125.
            s->SetScoreLabel(static_cast<int>(std::trunc(static_cast<float>(target) * eased)));
        },
        std::nullopt, true, this);
}

// Reached only when the count runs to its end, so a showing that is hidden early has no reveal,
// burst or share stage.
void ZMGameOverOverlay::OnScoreAnimationComplete() {
    if (ZMScoreRevealSpriteAnimationManager* r = scoreRevealAnimationManager.get()) r->Play();
    if (ZMStats::BeatHighscore())
        if (ParticleRealtimeAnimator* p = newHighscoreParticleAnimator.get()) p->Play();
    LoadShareImage();
}

void ZMGameOverOverlay::LoadShareImage() {
    if (shareImageInstance) return; // this showing has its stage already
    // The template is optional content: if it is unnamed or unknown, the screen works on without a
    // share picture and leaves a warning.
    if (shareImageTemplate.empty() || !eng::resources::hasTemplate(shareImageTemplate)) {
        eng::log::warning("ZMGameOverOverlay.LoadShareImage: no share-picture stage template '" +
                          shareImageTemplate + "'; no share picture is staged");
        return;
    }
    eng::GameObject* stage =
        eng::resources::instantiate(shareImageTemplate, kShareStagePosition, glm::quat(1, 0, 0, 0));
    // Held as a reference so that OnHide can destroy the stage; a failed instantiation leaves it
    // empty and a later call may try again.
    if (stage) shareImageInstance = stage->ref();
}

void ZMGameOverOverlay::OnScoreAnimationContainerComplete() {
    eng::log::info("OnScoreAnimationContainerComplete");
    for (auto& e : scoreContainerElements) {
        if (UIColorAnimation* a = e.get()) {
            // Reverses the hiding done in OnPreShow; the element has to be visible before its fade
            // can be seen.
            a->SetVisible(true);
            a->Animate(kScoreContainerFadeDuration, 1.0f, 0.0f);
        }
    }
}

// ----- the notification prompt ------------------------------------------------------------------------

void ZMGameOverOverlay::StartShowNotificationSettingsPopup() {
    eng::startRoutine(*this, ShowNotificationSettingsPopup(), "ShowNotificationSettingsPopup");
}

void ZMGameOverOverlay::CancelShowNotificationSettingsPopup() {
    // Works through the flag alone, which OnShow reads at the next showing.
    ZMSettings::DisplayNotificationSettingsModalOnGameComplete = false;
}

// The wait is in game time, so the prompt comes after the 3.5-second count rather than on top of
// it. The modal's callback then closes it, clears the flag so that the next game does not ask
// again, and sets up the life notifications.
eng::Routine ZMGameOverOverlay::ShowNotificationSettingsPopup() {
    co_await eng::seconds(kNotificationPromptDelay);
    eng::log::info("ShowNotificationSettingsPopup..");
    ZMNotificationSettingsModal::Present([] {
        BRVUI::LazySetVisible<ZMNotificationSettingsModal>(false, true);
        ZMSettings::DisplayNotificationSettingsModalOnGameComplete = false;
        ZMLifeManager::SetupLifeNotifications();
    });
}

// ----- the buttons ------------------------------------------------------------------------------------

void ZMGameOverOverlay::OnPressPlay() {
    // Nothing else hides the overlay on a restart (the game scene stays loaded), so it goes as the new
    // game begins rather than staying over it.
    eng::Ref<ZMGameOverOverlay> self(this);
    // The restart is raised even if the overlay has gone by the time the advert ends; only the
    // hiding depends on it.
    Fernhub::ShowAd("{fernhub:ad.startgame}", [self] {
        if (ZMGameOverOverlay* s = self.get()) s->Hide(true);
        BRVGameEventManager::TriggerGameRestart();
    });
}

void ZMGameOverOverlay::OnPressMenu() {
    eng::log::info("OnPressMenu");
    QXGameManager::LoadMainMenu();
}

void ZMGameOverOverlay::OnPressShare() {
    eng::log::info("OnPressShare");
    // On a 1920 by 1080 screen the anchor is (1812, 955), which places it near the top right
    // because y grows upwards here.
    const glm::vec2 anchor(static_cast<float>(eng::input::screenWidth()) - kShareAnchorRight,
                           static_cast<float>(eng::input::screenHeight()) - kShareAnchorTop);
    const std::string text = "I just scored " + std::to_string(ZMStats::CurrentScore()) + " on ZUMI!";
    // The completion is a static function, so the share's result can arrive safely after the
    // overlay has been hidden or destroyed.
    BRVShare::ShareText(text, "ZUMI", &ZMGameOverOverlay::OnShareComplete, anchor);
}

void ZMGameOverOverlay::OnShareComplete(bool completed, const std::string& activityType) {
    eng::log::info("OnPressShare complete: " + boolText(completed) + ", activity type: " + activityType);
    BRV::Analytics::Event e(ZUMI::Analytics::ScoreShared, std::nullopt, 1);
    // The list alternates keys and values. The score is read afresh when the share ends and goes
    // out as a range, not as the exact figure.
    e.AddSegmentationDataInline({ZUMI::Analytics::Score,
                                 BRV::Analytics::Util::GroupAsRange(ZMStats::CurrentScore(), 50, 0),
                                 ZUMI::Analytics::ShareType, activityType});
    BRV::Analytics::Manager::LogEvent(e);
}

// ----- scene wiring ------------------------------------------------------------------------------------

void ZMGameOverOverlay::UnsetReferences(std::vector<std::string>& out) const {
    // Only the panels and the label are required by the census; the reveal and the particle burst
    // may be left unset and are skipped wherever they are used.
    Require(out, bestScorePanel.get(), "ZMGameOverOverlay::bestScorePanel");
    Require(out, newHighScorePanel.get(), "ZMGameOverOverlay::newHighScorePanel");
    Require(out, scoreLabel.get(), "ZMGameOverOverlay::scoreLabel");
}

const eng::MessageTable& ZMGameOverOverlay::messageTable() const {
    static const eng::MessageTable table(
        BRVScreen::messageTable(),
        {
            {"OnPressPlay", &ZMGameOverOverlay::OnPressPlay},
            {"OnPressMenu", &ZMGameOverOverlay::OnPressMenu},
            {"OnPressShare", &ZMGameOverOverlay::OnPressShare},
            {"OnScoreAnimationContainerComplete", &ZMGameOverOverlay::OnScoreAnimationContainerComplete},
            {"StartShowNotificationSettingsPopup", &ZMGameOverOverlay::StartShowNotificationSettingsPopup},
            {"CancelShowNotificationSettingsPopup", &ZMGameOverOverlay::CancelShowNotificationSettingsPopup},
        });
    return table;
}
