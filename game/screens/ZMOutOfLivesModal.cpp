/*
 * Runs the dialog that counts down to full lives. Showing it sets the buttons, fades the sound out
 * and starts a routine that refreshes the time and the video button each second while lives are
 * recovering. Paths that close it with a reason store modalCloseAction first and hide second,
 * because OnModalHide reads the field, logs the event and clears it. The free-life paths hide
 * without setting a reason. OnModalShow and OnModalHide must stay a pair, or the sound would
 * remain faded out.
 */
#include "game/screens/ZMOutOfLivesModal.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "framework/Analytics/Event.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/Analytics/Util.hpp"
#include "framework/BRVExtensions.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZMSoundManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMNotificationSettingsModal.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "services/Advertisement/Keys.hpp"
#include "services/Advertisement/Manager.hpp"
#include "services/Lives/ZMLifeManager.hpp"
#include "services/Localization/BRVLanguage.hpp"
#include "services/Localization/ZMLocalizedScreenHelper.hpp"

namespace {
// The routine is started and stopped by this name, so both sides must use the same one.
constexpr const char* kCountdownRoutine = "UpdateTimeRemainingLoop";
} // namespace

bool ZMOutOfLivesModal::DisplayFacebookLifeButton() {
    if (BRVLanguage::IsChinese()) return false;
    return !ZMSettings::ConnectedWithFacebookForFreeLife();
}

void ZMOutOfLivesModal::Present() {
    // Counted before the load, so a presentation whose scene does not come up is counted too.
    ZMStats::LifeModalShowCount(ZMStats::LifeModalShowCount() + 1);
    BRVScreen::Present<ZMOutOfLivesModal>(kSceneName, [](BRVScreen* s) {
        if (!s) return;
        s->Show(false);
        eng::log::info("SHow me this screen," + s->gameObject().name);
    });
}

// ----- buttons ------------------------------------------------------------------------------------

void ZMOutOfLivesModal::SetFBButtons(bool isFirstFB) {
    // The two groups are opposites: one is shown exactly when the other is hidden.
    for (const auto& b : newFBButtons)
        SetButtonVisible(b.get(), isFirstFB);
    for (const auto& b : nonNewFBButtons)
        SetButtonVisible(b.get(), !isFirstFB);
}

void ZMOutOfLivesModal::SetButtonVisible(eng::ui::Button* button, bool isVisible) {
    // An unset scene reference arrives here as null and is skipped, so the callers need no check
    // of their own.
    if (!button) return;
    button->gameObject().SetActive(isVisible);
    // Written in both directions: a button hidden earlier has scale 0, and switching it active
    // alone would leave it without size.
    button->transform().localScale = glm::vec3(isVisible ? 1.0f : 0.0f);
}

void ZMOutOfLivesModal::UpdateAdButton() {
    namespace Ads = BRV::Advertisement;
    // Both conditions must hold. With CanWatchAds true but IsReady false the ad button is hidden
    // and the limit button takes its place.
    const bool canWatch = Ads::Manager::CanWatchAds() && Ads::Manager::IsReady();
    eng::ui::Button* ad = adButton.get();
    if (ad) ad->setInteractable(canWatch);
    // Read back from the button, so a missing ad button counts as not interactable and the limit
    // button is shown.
    const bool interactable = ad && ad->interactable();
    SetButtonVisible(ad, interactable);
    SetButtonVisible(adLimitReachedButton.get(), !interactable);
}

void ZMOutOfLivesModal::UpdateTimeRemainingLabel() {
    using BRV::Extensions::TimeSpan_::BRVExtensionsTimespan;
    if (eng::ui::Text* label = timeRemainingLabel.get())
        label->text =
            BRVExtensionsTimespan::ToNotatedHHMMSSString(ZMLifeManager::TimeUntilAllLivesRecovered());
    // Part of each tick, so an advert that becomes ready during the countdown brings its button in
    // after about a second at most.
    UpdateAdButton();
}

// ----- showing and hiding -------------------------------------------------------------------------

void ZMOutOfLivesModal::OnAwake() {
    SetFBButtons(DisplayFacebookLifeButton());
    UpdateAdButton();
}

void ZMOutOfLivesModal::OnModalShow() {
    // Repeated here although OnAwake did it, because the claim may have changed since the scene
    // was loaded.
    SetFBButtons(DisplayFacebookLifeButton());
    UpdateTimeRemainingLabel();
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(this);
    ZMLocalizedScreenHelper::UpdateLocalizedImages(this);
    UpdateAdButton();
    ZMSoundManager::FadeAudio(0.0f);
    eng::stopRoutine(*this, kCountdownRoutine); // a second show runs one countdown, not two
    eng::startRoutine(*this, UpdateTimeRemainingLoop(), kCountdownRoutine);
    // Starts the prompt only until its flag is stored. ZMNotificationSettingsModal::Present stores
    // it once the prompt is shown, so later openings of this dialog skip the step.
    if (!ZMNotificationSettingsModal::HasBeenDisplayed()) StartShowNotificationSettingsPopup();
}

eng::Routine ZMOutOfLivesModal::UpdateTimeRemainingLoop() {
    // The first look comes on the next frame: a hide from inside the show would leave the show half done.
    co_await eng::nextFrame();
    // Tested once, before the countdown: a negative time closes the dialog as restored, exactly
    // zero does not. When recovery ends later, the loop below just finishes and the dialog stays
    // up until something else closes it.
    if (ZMLifeManager::TimeUntilAllLivesRecovered().count() < 0.0) {
        modalCloseAction = ZUMI::Event::OutOfLives_LivesRestored;
        Hide(true);
        co_return;
    }
    while (ZMLifeManager::IsRecovering()) {
        // The wait comes first because OnModalShow has already filled the label.
        co_await eng::seconds(1.0f);
        UpdateTimeRemainingLabel();
    }
}

void ZMOutOfLivesModal::StartShowNotificationSettingsPopup() {
    eng::startRoutine(*this, ShowNotificationSettingsPopup(), "ShowNotificationSettingsPopup");
}

void ZMOutOfLivesModal::CancelShowNotificationSettingsPopup() {
    ZMSettings::DisplayNotificationSettingsModalOnGameComplete = false;
}

eng::Routine ZMOutOfLivesModal::ShowNotificationSettingsPopup() {
    co_await eng::seconds(0.8f);
    eng::log::info("ShowNotificationSettingsPopup..");
    // The callback captures nothing, so it does not depend on this dialog still existing when it
    // runs.
    ZMNotificationSettingsModal::Present([] {
        BRVUI::LazySetVisible<ZMNotificationSettingsModal>(false, true);
        ZMSettings::DisplayNotificationSettingsModalOnGameComplete = false;
        ZMLifeManager::SetupLifeNotifications();
    });
}

void ZMOutOfLivesModal::OnCloseClicked() {
    // Set before the base call, which starts the hide; set afterwards, the reason could miss the
    // report in OnModalHide.
    modalCloseAction = ZUMI::Event::OutOfLives_CloseModal;
    BRVModal::OnCloseClicked(); // OnModalCancelled, then the slide away
}

void ZMOutOfLivesModal::OnApplicationPause(bool paused) {
    BRVModal::OnApplicationPause(paused);
    // Only a dialog in view is closed by leaving the app: a loaded, hidden one has nothing to report.
    if (!paused || !IsVisible()) return;
    // Reached only on the way to the background; coming back changes nothing here.
    modalCloseAction = ZUMI::Event::OutOfLives_QuitApp;
    Hide(true);
}

void ZMOutOfLivesModal::OnModalHide() {
    eng::log::info("modalCloseAction:" + modalCloseAction);
    // An empty reason sends no event: a video that fills the last life hides the dialog without
    // one, and only the sound comes back. The field is cleared after the report, since
    // SendActionAnalytics reads it when given no override, and so that the next hide does not
    // repeat an old reason.
    if (!modalCloseAction.empty()) {
        SendActionAnalytics(std::nullopt);
        modalCloseAction.clear();
    }
    ZMSoundManager::FadeAudio(1.0f);
    // When nothing is recovering, the loop's own condition ends it after the wait it is in.
    if (ZMLifeManager::IsRecovering()) eng::stopRoutine(*this, kCountdownRoutine);
}

// ----- analytics ----------------------------------------------------------------------------------

BRV::Analytics::SegmentationData ZMOutOfLivesModal::GetSegmentationData() const {
    using BRV::Analytics::GameSession;
    using BRV::Analytics::Util::GroupAsRange;
    namespace Ads = BRV::Advertisement;
    // Names and values alternate, so each name must stay directly before its value. The two advert
    // counts go in as they are; the other four pass through GroupAsRange.
    return BRV::Analytics::SegmentationData({
        ZUMI::Stat::TotalLivesUsed,
        GroupAsRange(ZMStats::TotalLivesUsed(), 5, 10),
        ZUMI::Stat::LifeModalShowCount,
        GroupAsRange(ZMStats::LifeModalShowCount(), 5, 5),
        Ads::Keys::AdsWatchedToday,
        Ads::Manager::TotalAdsWatchedToday(),
        Ads::Keys::AdsWatchedTotal,
        Ads::Manager::TotalAdsWatched(),
        GameSession::Keys::TotalGameCount,
        GroupAsRange(GameSession::TotalGameCount(), 5, 100),
        GameSession::Keys::TotalSessionCount,
        GroupAsRange(GameSession::TotalSessionCount(), 5, 0),
    });
}

void ZMOutOfLivesModal::SendActionAnalytics(const std::optional<std::string>& optionalActionOverride) {
    // An override wins even when it is an empty string; only std::nullopt falls back to
    // modalCloseAction.
    const std::string action = optionalActionOverride ? *optionalActionOverride : modalCloseAction;
    const std::string screen = GetActiveScreen();
    BRV::Analytics::SegmentationData record({"action", action, "screen", screen});
    BRV::Analytics::Manager::LogEvent(kClosedEvent, {&record});
    eng::log::info(fmt::format("SendActionAnalytics: ({0}=>{1})", screen, action));
}

std::string ZMOutOfLivesModal::GetActiveScreen() {
    // The first match wins, so with both the main menu and the pause screen visible the answer is
    // "menu".
    if (BRVUI::IsScreenVisible<ZMMainMenuScreen>()) return "menu";
    if (BRVUI::IsScreenVisible<ZMPauseScreen>()) return "pause";
    if (BRVUI::IsScreenVisible<ZMEndScreenOverlay>()) return "endscreen";
    return "unknown";
}

// ----- free lives ---------------------------------------------------------------------------------

void ZMOutOfLivesModal::OnWatchVideoPressed() {
    eng::log::info("OnWatchVideoPressed");
    OnVideoWatched();
}

void ZMOutOfLivesModal::OnVideoWatched() {
    eng::log::info("OnVideoWatched");
    // The life is granted before the record is built, so the record describes the state after the
    // grant.
    ZMLifeManager::GetFreeLife();
    BRV::Analytics::Event watched(BRV::Advertisement::Keys::AdWatched, std::nullopt, 1);
    BRV::Analytics::SegmentationData record = GetSegmentationData();
    BRV::Analytics::Manager::LogEvent(watched, {&record});
    // With lives still missing the dialog stays open, and another video can be chosen.
    if (ZMLifeManager::HasAllLives()) Hide(false);
}

void ZMOutOfLivesModal::OnFBLifePressed() {
    if (ZMSettings::ConnectedWithFacebookForFreeLife()) {
        eng::log::info("Already claimed free life");
        return;
    }
    // No sign-in starts from here in this game, so the claim stays open.
    ZMStats::FacebookLoginScreen = ZUMI::Screen::OutOfLives;
}

void ZMOutOfLivesModal::CheatRestoreLives() {
    // The button is bound through messageTable in every build, so this test is what keeps it
    // without effect outside debug builds.
    if (!ZUMI::Build::IsDebug) return;
    ZMLifeManager::GetLifeRefill();
    if (ZMLifeManager::HasAllLives()) Hide(false);
}

// ----- scene wiring -------------------------------------------------------------------------------

void ZMOutOfLivesModal::UnsetReferences(std::vector<std::string>& out) const {
    // Only the three single references are reported. The two lists of sign-in buttons may be
    // empty, because SetFBButtons walks whatever they hold.
    Require(out, bool(timeRemainingLabel), "ZMOutOfLivesModal::timeRemainingLabel");
    Require(out, bool(adButton), "ZMOutOfLivesModal::adButton");
    Require(out, bool(adLimitReachedButton), "ZMOutOfLivesModal::adLimitReachedButton");
}

const eng::MessageTable& ZMOutOfLivesModal::messageTable() const {
    // Built on the first call and kept. The strings are the names that bindings use, so a renamed
    // method must keep its string.
    static const eng::MessageTable table(BRVModal::messageTable(),
                                         {
                                             {"OnWatchVideoPressed", &ZMOutOfLivesModal::OnWatchVideoPressed},
                                             {"OnFBLifePressed", &ZMOutOfLivesModal::OnFBLifePressed},
                                             {"CheatRestoreLives", &ZMOutOfLivesModal::CheatRestoreLives},
                                         });
    return table;
}
