// The out-of-lives dialog in the game, headless from launch: it opens from its development scene over the
// menu and counts its presentations; a recharge whose end has passed closes it at once as
// "life_timer_complete"; a running recharge refreshes the countdown every second until the dialog hides;
// the social free-life button never shows on a Chinese device; the watch-video button gives the missing
// life and closes it; the close button over the end screen reports "endscreen"; leaving the app closes it
// as "quit_app"; the notification prompt follows 0.8 s after it shows; the heart reward puts it away; and
// the turbo lever ignores touches while it shows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/BRVExtensions.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/loader_helpers.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMHeartRewardModal.hpp"
#include "game/screens/ZMNotificationSettingsModal.hpp"
#include "game/screens/ZMOutOfLivesModal.hpp"
#include "game/world/ZMTurboSwitch.hpp"
#include "scenes/ModalScenes.hpp"
#include "services/Advertisement/Manager.hpp"
#include "services/Lives/ZMLifeManager.hpp"
#include "support/locale.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

using namespace std::chrono_literals;

// The lives' clock, moved by the test.
struct Clock {
    // Static, because the captureless lambda handed to the app can reach no instance. Each new
    // Clock sets it again, so one test's advances do not carry over.
    static inline ZMLifeManager::Time now{};
    Clock() {
        // Starts at the real time, cut to whole milliseconds to fit the type, and from then on
        // stands still until advance is called.
        now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
        eng::app::setDeviceClock([] { return now; });
    }
    // Moves the device time only. Frames run by the harness do not move it, and it runs no frames,
    // so a test can shift the two separately.
    void advance(std::chrono::milliseconds by) { now += by; }
};

using testing_support::Locale;

// The game from launch at its menu, the dialog's prompt already seen unless a test says otherwise.
struct Game : test_player::Launch {
    // Built after the base class, so the launch up to the menu has already run when this clock
    // takes over.
    Clock clock;
    explicit Game(bool promptSeen = true)
        : test_player::Launch({.data = "out-of-lives", .perTest = true, .toMenu = true}) {
        // Has to be set before the dialog opens; otherwise the prompt would follow 0.8 s later and
        // appear in tests that are about something else.
        if (promptSeen) ZMNotificationSettingsModal::SetHasBeenDisplayed(true);
        // Placed in the body so that the lives are set up with the test's clock already installed.
        // Tests that change lifeCount or RechargeDate do so after this.
        ZMLifeManager::Initialise();
    }
    static ZMOutOfLivesModal* modal() { return BRVUI::GetScreen<ZMOutOfLivesModal>(); }
    static bool shown() { return test_player::shown(modal()); }
    // Opens the dialog as a developer does: its development scene, over the game.
    void open() {
        // Additive, so the menu stays loaded underneath; the close records name it as the screen.
        ASSERT_TRUE(eng::scene::load(modal_scenes::kOutOfLivesTest, eng::scene::LoadMode::Additive));
        h.frames(10);
        ASSERT_TRUE(shown());
    }
    // Reads through the dialog without a null check, so it is for use after the dialog has loaded.
    static std::string label() { return modal()->timeRemainingLabel->text; }
    // An object that is not found counts as inactive, so a false answer does not tell a hidden
    // button from a missing one.
    static bool active(const char* name) {
        eng::GameObject* go = eng::FindGameObject(name);
        return go && go->activeInHierarchy();
    }
    // The last "out_of_lives_closed" record.
    static bool closedWith(const std::string& action, const std::string& screen) {
        // Looks at the latest event alone, so any event logged after the close makes this false.
        // The empty defaults turn a missing key into a mismatch. Tests pair it with closedEvents
        // to show that the close was reported once.
        const auto& s = BRV::Analytics::Manager::lastSegmentation;
        return BRV::Analytics::Manager::lastEventName == ZMOutOfLivesModal::kClosedEvent &&
               s.value("action", "") == action && s.value("screen", "") == screen;
    }
    static int closedEvents() { return traced("out_of_lives_closed"); }
};

// Uses the game's own formatter, so the countdown tests compare the time shown and do not fix the
// text format.
std::string notated(ZMLifeManager::Span s) {
    return BRV::Extensions::TimeSpan_::BRVExtensionsTimespan::ToNotatedHHMMSSString(s);
}

} // namespace

TEST(OutOfLivesModal, OpensFromItsDevelopmentSceneOverTheMenuAndCountsEachPresentation) {
    Game g;
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    // Zero because each test starts with its own stored data; the later counts of 1 and 2 rest on
    // it.
    EXPECT_EQ(ZMStats::LifeModalShowCount(), 0);
    g.open();
    EXPECT_EQ(ZMStats::LifeModalShowCount(), 1);
    EXPECT_NE(g.storedPrefs().find(ZUMI::Stat::LifeModalShowCount), std::string::npos) << "saved at once";
    EXPECT_TRUE(BRVModal::ModalDisplayed());
    EXPECT_TRUE(g.h.logged("SHow me this screen,"));
    EXPECT_EQ(Game::closedEvents(), 0);
    // The sixty frames leave time for the dialog to finish closing before its state is read.
    g.press(modal_scenes::kOutOfLivesClose, 60);
    EXPECT_FALSE(Game::shown());
    EXPECT_FALSE(BRVModal::ModalDisplayed());
    EXPECT_TRUE(Game::closedWith("close_modal", "menu"));
    EXPECT_EQ(Game::closedEvents(), 1);
    EXPECT_TRUE(g.h.logged("SendActionAnalytics: (menu=>close_modal)"));
    EXPECT_TRUE(Game::modal()->modalCloseAction.empty()) << "the reason is reported once";
    ZMOutOfLivesModal::Present();
    g.h.frames(10);
    EXPECT_TRUE(Game::shown());
    EXPECT_EQ(ZMStats::LifeModalShowCount(), 2);
    EXPECT_EQ(g.traced("scene load OutOfLivesModal additive"), 1) << "the loaded dialog is reused";
}

TEST(OutOfLivesModal, ARechargeWhoseEndHasPassedClosesItAtOnceAsLifeTimerComplete) {
    Game g;
    ZMLifeManager::lifeCount = 1;
    // Both values are set before the scene loads, because the dialog judges the recharge as it
    // shows. With the end five seconds in the past, it closes without any press.
    ZMLifeManager::RechargeDate = Clock::now - 5s;
    ASSERT_TRUE(eng::scene::load(modal_scenes::kOutOfLivesTest, eng::scene::LoadMode::Additive));
    // The open helper does not fit here, as it asserts that the dialog is still showing after ten
    // frames. The wait is for the screen to exist, and the log line below is the proof that it was
    // shown.
    ASSERT_TRUE(g.until([] { return Game::modal() != nullptr; }, 1.0f));
    g.h.frames(3);
    EXPECT_TRUE(g.h.logged("SHow me this screen,")) << "it showed";
    EXPECT_FALSE(Game::shown());
    EXPECT_FALSE(BRVModal::ModalDisplayed());
    EXPECT_TRUE(Game::closedWith("life_timer_complete", "menu"));
    EXPECT_EQ(Game::closedEvents(), 1);
    EXPECT_TRUE(g.h.logged("modalCloseAction:life_timer_complete"));
}

TEST(OutOfLivesModal, ARunningRechargeRefreshesTheCountdownEverySecondUntilTheDialogHides) {
    Game g;
    ZMLifeManager::lifeCount = 2; // with no recharge running the end stays in the far future
    ASSERT_EQ(ZMLifeManager::RechargeDate, ZMLifeManager::FarFuture());
    ASSERT_TRUE(ZMLifeManager::IsRecovering());
    g.open();
    // The device clock stands still between the refresh and this call, so the two texts can be
    // compared exactly.
    EXPECT_EQ(Game::label(), notated(ZMLifeManager::TimeUntilAllLivesRecovered()));
    for (int i = 0; i < 3; ++i) {
        // Sixty-one seconds change the minutes and the seconds together. The label must not follow
        // at once: it is read after this step and should differ only once a refresh has run.
        g.clock.advance(61s);
        const std::string before = Game::label();
        // Slightly over one second, so that one refresh is sure to fall inside. Over the three
        // rounds the device time moves 183 s while the game runs about 3.15 s.
        g.h.seconds(1.05f);
        EXPECT_NE(Game::label(), before) << "second " << i;
        EXPECT_EQ(Game::label(), notated(ZMLifeManager::TimeUntilAllLivesRecovered()));
    }
    g.press(modal_scenes::kOutOfLivesClose, 60);
    ASSERT_FALSE(Game::shown());
    // Taken after the hide, then compared after three more seconds of frames, long enough for
    // several refreshes had the countdown kept running.
    const std::string atHide = Game::label();
    g.clock.advance(61s);
    g.h.seconds(3.0f);
    EXPECT_EQ(Game::label(), atHide) << "the hide stops the countdown";
}

struct SocialCase {
    const char* locale;
    bool claimed;
    bool socialShown;
};

// Found by googletest through the argument's type; a failure then reads "en_US.UTF-8 claimed" in
// place of the struct's raw bytes.
void PrintTo(const SocialCase& c, std::ostream* os) { *os << c.locale << (c.claimed ? " claimed" : ""); }

class OutOfLivesModalSocial : public ::testing::TestWithParam<SocialCase> {};

TEST_P(OutOfLivesModalSocial, TheFreeLifeShowsOnlyWhileUnclaimedAndNeverOnAChineseDevice) {
    const SocialCase& c = GetParam();
    // Declared before the game so that the launch already runs under this locale, and destroyed
    // after it.
    Locale l(c.locale);
    Game g;
    ZMSettings::ConnectedWithFacebookForFreeLife(c.claimed);
    g.open();
    EXPECT_EQ(Game::active(modal_scenes::kOutOfLivesFreeLife), c.socialShown);
    // The waiting object is the exact opposite of the free-life one: a case shows one of them,
    // never both.
    EXPECT_EQ(Game::active(modal_scenes::kOutOfLivesWait), !c.socialShown);
    ZMOutOfLivesModal* m = Game::modal();
    ASSERT_FALSE(m->newFBButtons.empty());
    // The button is hidden by a scale of zero as well, so its scale is checked apart from the
    // active state. The check above guards the index.
    EXPECT_EQ(m->newFBButtons[0]->transform().localScale, glm::vec3(c.socialShown ? 1.0f : 0.0f));
}

// The first two rows differ only in the claim, the last two only in the region; both Chinese rows
// are unclaimed, so it is the locale that hides the button there.
INSTANTIATE_TEST_SUITE_P(Devices, OutOfLivesModalSocial,
                         ::testing::Values(SocialCase{"en_US.UTF-8", false, true},
                                           SocialCase{"en_US.UTF-8", true, false},
                                           SocialCase{"zh_CN.UTF-8", false, false},
                                           SocialCase{"zh_TW.UTF-8", false, false}));

TEST(OutOfLivesModal, TheSocialFreeLifeRemembersTheScreenOrSaysItWasClaimed) {
    Game g;
    g.open();
    g.press(modal_scenes::kOutOfLivesFreeLife);
    EXPECT_EQ(ZMStats::FacebookLoginScreen, "out_of_lives");
    EXPECT_TRUE(Game::shown()) << "no sign-in starts from here";
    // Emptied so that the last check can tell whether the second call wrote the screen again.
    ZMStats::FacebookLoginScreen.clear();
    ZMSettings::ConnectedWithFacebookForFreeLife(true);
    // Called directly, because a dialog opened after the claim does not offer this button.
    Game::modal()->OnFBLifePressed();
    EXPECT_TRUE(g.h.logged("Already claimed free life"));
    EXPECT_TRUE(ZMStats::FacebookLoginScreen.empty());
}

TEST(OutOfLivesModal, WatchingTheVideoWithOneLifeMissingGivesTheLifeLogsItAndCloses) {
    Game g;
    // Two of three lives, so exactly one is missing and the gift brings the count to 3.
    ZMLifeManager::lifeCount = 2;
    g.open();
    ASSERT_TRUE(Game::active(modal_scenes::kOutOfLivesWatchVideo)) << "the desktop's adverts are ready";
    EXPECT_FALSE(Game::active(modal_scenes::kOutOfLivesAdLimit));
    // Adverts may have been traced during the launch, so the later check compares with this
    // number.
    const int adverts = g.traced("advert Show");
    // Two frames only: the life must be there straight after the press, while the closing is given
    // its own sixty frames further down.
    g.press(modal_scenes::kOutOfLivesWatchVideo, 2);
    EXPECT_EQ(ZMLifeManager::lifeCount, 3);
    EXPECT_TRUE(g.h.logged("OnWatchVideoPressed"));
    EXPECT_TRUE(g.h.logged("OnVideoWatched"));
    EXPECT_EQ(g.traced("advert Show"), adverts) << "no video is shown";
    EXPECT_EQ(g.traced("analytics ad_watched "), 1);
    EXPECT_EQ(g.traced("\"life_modal_show_count\":\"1\""), 1) << "with the dialog's record";
    g.h.frames(60);
    EXPECT_FALSE(Game::shown());
    EXPECT_EQ(Game::closedEvents(), 0) << "a free life closes it without a close reason";
}

TEST(OutOfLivesModal, TheLimitButtonStandsInForTheVideoOnceTodaysVideosAreWatched) {
    Game g;
    // Reaching the limit is enough, it need not be passed. It is set before opening, when the
    // dialog picks which of the two buttons to show.
    BRV::Advertisement::Manager::SetTotalAdsWatchedToday(BRV::Advertisement::Manager::AdsPerDayLimit);
    g.open();
    EXPECT_FALSE(Game::active(modal_scenes::kOutOfLivesWatchVideo));
    EXPECT_TRUE(Game::active(modal_scenes::kOutOfLivesAdLimit));
    EXPECT_FALSE(Game::modal()->adButton->interactable());
}

TEST(OutOfLivesModal, ClosingOverTheEndScreenReportsTheEndScreen) {
    Game g;
    ZMTutorial::Enabled(false);
    ZMGameStateManager::SetGameState(ZMGameState::Game); // as the menu's Play does
    // The match input plays until a score exists, then the miss input lets the game run out. The
    // end screen is thus reached by play, and the dialog finds it as it would in the game.
    ASSERT_TRUE(g.until(test_player::scored, 30.0f, test_player::match)) << "the warm-up never handed over";
    ASSERT_TRUE(g.until([] { return test_player::shown(BRVUI::GetScreen<ZMEndScreenOverlay>()); }, 80.0f,
                        test_player::miss))
        << "the game never ended";
    g.h.seconds(2.0f);
    g.open();
    g.press(modal_scenes::kOutOfLivesClose, 60);
    EXPECT_TRUE(Game::closedWith("close_modal", "endscreen"));
}

TEST(OutOfLivesModal, LeavingTheAppClosesTheShownDialogAsQuitAppAndALoadedHiddenOneReportsNothing) {
    Game g;
    g.open();
    eng::app::notifyPause(true);
    // No frame runs between the pause and this check, so the close has to happen within the pause
    // call itself.
    EXPECT_FALSE(Game::shown());
    EXPECT_TRUE(Game::closedWith("quit_app", "menu"));
    eng::app::notifyPause(false);
    g.h.frames(10);
    EXPECT_FALSE(Game::shown()) << "coming back does nothing";
    // The dialog is now loaded but hidden; the count of 1 below shows that this second pause added
    // no record.
    eng::app::notifyPause(true);
    eng::app::notifyPause(false);
    EXPECT_EQ(Game::closedEvents(), 1);
}

TEST(OutOfLivesModal, TheNotificationPromptFollowsEightTenthsOfASecondAfterItShows) {
    // Leaves the prompt unseen, without which it would not follow the dialog.
    Game g(false);
    ASSERT_FALSE(ZMNotificationSettingsModal::HasBeenDisplayed());
    g.open(); // ten frames after the show
    auto prompt = [] { return test_player::shown(BRVUI::GetScreen<ZMNotificationSettingsModal>()); };
    // Half a second plus the ten frames of opening stays short of 0.8 s; the further 0.4 s makes
    // at least 0.9 s, past the delay.
    g.h.seconds(0.5f);
    EXPECT_FALSE(prompt());
    g.h.seconds(0.4f);
    g.h.frames(5);
    EXPECT_TRUE(g.h.logged("ShowNotificationSettingsPopup.."));
    ASSERT_TRUE(prompt());
    EXPECT_TRUE(ZMNotificationSettingsModal::HasBeenDisplayed());
    ZMNotificationSettingsModal* p = BRVUI::GetScreen<ZMNotificationSettingsModal>();
    ASSERT_TRUE(p->enabledCallback);
    ZMSettings::DisplayNotificationSettingsModalOnGameComplete = true;
    // Stands for the player's acceptance: it puts the prompt away and sets up the life
    // notifications.
    p->enabledCallback();
    EXPECT_FALSE(p->IsVisible());
    EXPECT_TRUE(g.h.logged("LifeManager.SetupLifeNotifications()"));
}

TEST(OutOfLivesModal, TheHeartRewardPutsItAway) {
    Game g;
    // The heart reward's dialog is scene data no scene of this game holds yet: a plain one stands in.
    if (!eng::scene::isRegistered("HeartRewardModal"))
        screentest::registerScreenScene<ZMHeartRewardModal>("HeartRewardModal");
    g.open();
    ZMHeartRewardModal::Present();
    g.h.frames(60);
    EXPECT_FALSE(Game::shown());
    EXPECT_EQ(Game::closedEvents(), 0) << "another part hiding it gives no close reason";
}

class OutOfLivesModalRefill : public ::testing::TestWithParam<bool> {};

TEST_P(OutOfLivesModalRefill, TheDevelopersRefillAnswersOnlyInADebugBuild) {
    const bool debug = GetParam();
    Game g;
    // Set before opening, so the dialog sees the build kind from its first frame.
    ZUMI::Build::IsDebug = debug;
    ZMLifeManager::lifeCount = 1;
    g.open();
    g.press(modal_scenes::kOutOfLivesCheat, 60);
    // The debug build refills from 1 to 3 and closes; otherwise the press leaves both the lives
    // and the dialog as they were.
    EXPECT_EQ(ZMLifeManager::lifeCount, debug ? 3 : 1);
    EXPECT_EQ(Game::shown(), !debug);
}

INSTANTIATE_TEST_SUITE_P(Builds, OutOfLivesModalRefill, ::testing::Bool());

TEST(OutOfLivesModal, TheTurboLeverIgnoresTouchesWhileItShows) {
    Game g;
    g.open();
    auto* lever = eng::FindObjectOfType<ZMTurboSwitch>();
    ASSERT_NE(lever, nullptr);
    // The dialog is a modal, and the lever also looks at the dialog itself.
    EXPECT_FALSE(lever->IsSwitchVisible());
    const int modals = BRVModal::modalDisplayCount;
    // With the modal count at zero, only the lever's own look at the dialog can still answer no.
    // The real count is put back before the close, which changes it in turn.
    BRVModal::modalDisplayCount = 0;
    EXPECT_FALSE(lever->IsSwitchVisible()) << "the dialog shows";
    BRVModal::modalDisplayCount = modals;
    g.press(modal_scenes::kOutOfLivesClose, 60);
    // Shows that the dialog was the cause: with it gone, the same lever answers yes.
    EXPECT_TRUE(lever->IsSwitchVisible());
}
