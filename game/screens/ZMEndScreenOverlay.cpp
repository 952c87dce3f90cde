/*
 * Drives the end screen overlay from events: a completed game shows it and a finished load hides
 * it. Before it shows, the title and the best score are set from whether the high score was
 * beaten; as it shows, the main menu is hidden and the stored values, localized texts and images
 * are refreshed. Hiding it resets the polaroid. Play and Menu both act through callbacks, the
 * restart after the advert call and the hide after the menu load.
 */
#include "game/screens/ZMEndScreenOverlay.hpp"

#include <algorithm>
#include <cctype>

#include "eng/log.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/UIBasicData.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMEndScreenAnimationController.hpp"
#include "game/screens/ZMLoadingComplete.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMPolaroid.hpp"
#include "services/Localization/LocalizationLookup.hpp"
#include "services/Localization/LocalizeLabel.hpp"
#include "services/Localization/ZMLocalizedScreenHelper.hpp"
#include "services/Notify/Manager.hpp"
#include "services/publisher/Fernhub.hpp"

namespace {
std::string upper(const std::string& s) { return LocalizeLabel::UpperCase(s); }
} // namespace

ZMEndScreenAnimationController* ZMEndScreenOverlay::endScreenAnimationController() {
    // An empty cache is looked up again on each call, so a controller added later is still found.
    if (!_endScreenAnimationController)
        _endScreenAnimationController =
            eng::Ref<ZMEndScreenAnimationController>(GetComponent<ZMEndScreenAnimationController>());
    return _endScreenAnimationController.get();
}

void ZMEndScreenOverlay::OnLoad() {
    // Both listeners capture a Ref in place of a bare pointer and test it when called, so an event
    // does nothing once the overlay is gone.
    eng::Ref<ZMEndScreenOverlay> self(this);
    gameCompleteListener_ = eng::subscribe(QXGameManager::OnGameComplete, [self] {
        if (ZMEndScreenOverlay* s = self.get()) s->OnGameComplete();
    });
    loadCompleteListener_ = eng::subscribe(ZMLoadingComplete::OnLoadComplete, [self] {
        if (ZMEndScreenOverlay* s = self.get()) s->OnLoadComplete();
    });
}

void ZMEndScreenOverlay::OnDestroy() {
    gameCompleteListener_.reset();
    loadCompleteListener_.reset();
}

void ZMEndScreenOverlay::OnPreShow() {
    // The title and the best score follow the same test. When the high score was beaten the title
    // is HIGHSCORE_TITLE and the best score is off; otherwise it is SCORE_TITLE with the best
    // score on.
    const bool beat = ZMStats::BeatHighscore();
    if (eng::ui::Text* t = scoreLabel.get())
        t->text = upper(LocalizationLookup::Get(beat ? "HIGHSCORE_TITLE" : "SCORE_TITLE", "GAME_OVER"));
    ShowTopScore();
}

void ZMEndScreenOverlay::ShowTopScore() {
    if (eng::GameObject* top = topScoreObject.get()) top->SetActive(!ZMStats::BeatHighscore());
}

void ZMEndScreenOverlay::OnLoginStateChange(bool loggedIn) {
    (void)loggedIn;
    // The new state itself is not used: the visibility is worked out again from the stats, so
    // signing in or out can't bring back a best score that this game beat.
    ShowTopScore();
}

void ZMEndScreenOverlay::OnShow() {
    BRVUI::LazySetVisible<ZMMainMenuScreen>(false, true);
    // The stored values are written to their labels at every show, since they may have changed
    // during the game.
    UIBasicData::UpdateAllValues();
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(this);
    ZMLocalizedScreenHelper::UpdateLocalizedImages(this);
    BRV::Notify::Manager::RemoveNotificationBadge(false);
}

void ZMEndScreenOverlay::OnHide() { ResetShareImage(); }

void ZMEndScreenOverlay::ResetShareImage() {
    eng::GameObject* polaroid = polaroidAnimationController.get();
    // An unset object and an object without the component end in the same warning, and hiding the
    // overlay goes on.
    if (ZMPolaroid* p = polaroid ? polaroid->GetComponent<ZMPolaroid>() : nullptr)
        p->Reset();
    else
        eng::log::warning("ZMEndScreenOverlay: no polaroid is set to reset");
}

void ZMEndScreenOverlay::OnPressPlay(bool skipLifeCheck) {
    (void)skipLifeCheck;
    eng::log::info("OnPressPlay");
    Fernhub::ShowAd("{fernhub:ad.endscreenrestart}", [] {
        // The flag is set before the restart is triggered, so whatever handles the restart can
        // already read that it came from the end screen. Both happen in the advert's callback, not
        // at the press.
        QXGameManager::RestartedFromEndScreen = true;
        BRVGameEventManager::TriggerGameRestart();
    });
}

void ZMEndScreenOverlay::OnPressMenu() {
    // The overlay may be gone by the time the menu has loaded, so the callback goes through a Ref.
    eng::Ref<ZMEndScreenOverlay> self(this);
    QXGameManager::LoadMainMenu([self] {
        if (ZMEndScreenOverlay* s = self.get()) s->Hide(true);
    });
}

const eng::MessageTable& ZMEndScreenOverlay::messageTable() const {
    static const eng::MessageTable table(
        BRVScreen::messageTable(),
        {
            {"OnPressPlay", &ZMEndScreenOverlay::OnPressPlay, false},
            {"OnPressMenu", &ZMEndScreenOverlay::OnPressMenu},
            {"OnLoginStateChange", &ZMEndScreenOverlay::OnLoginStateChange, false},
            {"OnPressConnectToFacebook", &ZMEndScreenOverlay::OnPressConnectToFacebook},
        });
    return table;
}
