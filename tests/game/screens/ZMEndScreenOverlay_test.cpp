// The end screen: hidden once the game scene has loaded, shown at each game over with its title and
// best score by the high-score flag, Play (advert, then the restart from the end screen) and Menu.
#include <gtest/gtest.h>

#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMStats.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMLoadingComplete.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/endscreen_helpers.hpp"
#include "tests/game/screens/menu_helpers.hpp"
#include "tests/services/Localization/localization_helpers.hpp"

using namespace endtest;

TEST(ZMEndScreenOverlay, HiddenWhenTheGameSceneLoadedAndShownWhenAGameCompletes) {
    testing_support::Harness h;
    // Built this way the overlay starts out visible, so the hide below can only come from the load
    // event.
    EndScreen e = makeEndScreen(false);
    EXPECT_TRUE(e.overlay->IsVisible());
    ZMLoadingComplete::OnLoadComplete.raise();
    EXPECT_FALSE(e.overlay->IsVisible());
    QXGameManager::OnGameComplete.raise();
    EXPECT_TRUE(e.overlay->IsVisible());
}

// Both expected results follow from beat: a beaten high score changes the title and hides the old
// best score, which would otherwise stand beside the new one.
struct TitleCase {
    bool beat;
    const char* title;
    bool bestShown;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << (c.beat ? "beaten" : "not beaten"); }

class ZMEndScreenOverlayTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ZMEndScreenOverlayTitle, FollowsTheHighScoreFlagOnEveryShow) {
    const TitleCase c = GetParam();
    testing_support::Harness h;
    // The game's English table of the sheet GAME_OVER.
    EndScreen e = makeEndScreen();
    // Set once, outside the loop, so the second show also proves that the first does not use the
    // flag up.
    ZMStats::BeatHighscore(c.beat);
    for (int show = 0; show < 2; ++show) { // the transition's show, then the game-complete event's
        e.overlay->Show(true);
        EXPECT_EQ(e.title->text, c.title);
        EXPECT_EQ(e.topScore->activeSelf(), c.bestShown);
    }
}

INSTANTIATE_TEST_SUITE_P(HighScore, ZMEndScreenOverlayTitle,
                         ::testing::Values(TitleCase{true, "NEW BEST SCORE", false},
                                           TitleCase{false, "SCORE", true}),
                         [](const auto& info) {
                             return std::string(info.param.beat ? "Beaten" : "NotBeaten");
                         });

TEST(ZMEndScreenOverlay, ShowingHidesTheMenuAndRefreshesItsLabels) {
    testing_support::Harness h;
    // The menu is made visible first; otherwise finding it hidden at the end would prove nothing.
    menutest::Menu menu = menutest::makeMenuScreen();
    menu.screen->Show(true);
    EndScreen e = makeEndScreen();
    LocalizeLabel* label = l10ntest::addLabel(e.parts.container->transform(), "BEST_TITLE", "GAME_OVER");
    auto* flagGo = eng::GameObject::Create("flag", &e.parts.container->transform());
    flagGo->AddComponent<eng::ui::Image>()->sprite = l10ntest::sprite("share-hd");
    flagGo->AddComponent<BRVLocalizedImage>();
    // Both components fill themselves in when they start. This frame gets that over with, so the
    // refresh seen later is the work of Show and not of a late start.
    h.frame(); // both start in the current language
    l10ntest::textOf(label)->text = "stale";
    auto english = l10ntest::sprite("share", "Languages/Assets/EN/share");
    // The start may have swapped the picture already, so the old one is put back. Show then has to
    // replace share-hd with the English share sprite.
    flagGo->GetComponent<eng::ui::Image>()->sprite = l10ntest::sprite("share-hd");
    e.overlay->Show(true);
    EXPECT_FALSE(menu.screen->IsVisible());
    EXPECT_EQ(l10ntest::textOf(label)->text, "BEST");
    EXPECT_EQ(flagGo->GetComponent<eng::ui::Image>()->sprite, english);
    // The badge goes through a silent notification presented at once.
    EXPECT_EQ(testing_support::countLogged("Present Notification: BRVNotification: Body:, Action:, Time:"),
              1);
}

TEST(ZMEndScreenOverlay, HidingResetsThePolaroid) {
    testing_support::Harness h;
    EndScreen e = makeEndScreen();
    e.overlay->Show(true);
    auto* polaroid = e.polaroid->GetComponent<ZMPolaroid>();
    // Both flags are raised by hand so that the reset has something to clear.
    polaroid->isReady = polaroid->triggerOnReady = true;
    // Created after Show, so the single reset it counts belongs to Hide.
    HookLog hooks;
    e.overlay->Hide(true);
    EXPECT_EQ(hooks.count("resetPolaroid"), 1);
    EXPECT_FALSE(polaroid->isReady);
    EXPECT_FALSE(polaroid->triggerOnReady);
}

TEST(ZMEndScreenOverlay, PlayRestartsFromTheEndScreenOnlyAfterTheAdvert) {
    testing_support::Harness h;
    // The probe holds the advert open until complete() is called, which makes the wait between the
    // press and the restart visible.
    menutest::AdvertProbe ads;
    EndScreen e = makeEndScreen();
    int restarts = 0;
    bool flagAtRestart = false;
    BRVGameEventManager::GameRestart.add([&] {
        ++restarts;
        // The flag is read inside the event because listeners need it while they restart: it must
        // be set before GameRestart is raised, not after.
        flagAtRestart = QXGameManager::RestartedFromEndScreen;
    });
    // The flag is static and outlives a single test, so it is put in a known state before the
    // press.
    QXGameManager::RestartedFromEndScreen = false;
    e.overlay->gameObject().SendMessage("OnPressPlay", true);
    EXPECT_TRUE(h.logged("OnPressPlay"));
    ASSERT_EQ(ads.tags(), std::vector<std::string>{"{fernhub:ad.endscreenrestart}"});
    // Time alone must not start the game: after ten frames with the advert still open there is no
    // restart and the flag is untouched.
    h.frames(10);
    EXPECT_EQ(restarts, 0);
    EXPECT_FALSE(QXGameManager::RestartedFromEndScreen);
    ads.complete();
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(flagAtRestart);
}

TEST(ZMEndScreenOverlay, MenuLeavesForTheMenuAndTheOverlayStaysUntilTheMenuIsThere) {
    testing_support::Harness h;
    EndScreen e = makeEndScreen();
    e.overlay->Show(true);
    int preQuits = 0;
    auto sub = eng::subscribe(QXGameManager::OnPreGameQuit, [&] { ++preQuits; });
    // An arbitrary marker: if the way out ended the session again and wrote its own action, this
    // text would be gone.
    ZMStats::SessionEndAction = "lava";
    e.overlay->OnPressMenu();
    EXPECT_EQ(preQuits, 1) << "the game manager's return to the menu ran";
    EXPECT_EQ(ZMStats::SessionEndAction, "lava") << "the end screen's way out ends no session again";
    // No menu scene finishes loading in these ten frames, so the overlay must still cover the
    // screen.
    h.frames(10);
    EXPECT_TRUE(e.overlay->IsVisible()) << "hidden only once the menu scene has loaded";
}

TEST(ZMEndScreenOverlay, DestructionRemovesBothSubscriptions) {
    testing_support::Harness h;
    // Other listeners may already be on these static events, so the sizes before the screen is
    // built are the baseline, not zero.
    const std::size_t loadBefore = ZMLoadingComplete::OnLoadComplete.size();
    const std::size_t completeBefore = QXGameManager::OnGameComplete.size();
    EndScreen e = makeEndScreen();
    // The whole object is destroyed, and the frame after it lets the destruction take effect
    // before the sizes are compared. A handler left behind would be called on a dead overlay at
    // the next event.
    eng::Destroy(&e.overlay->gameObject());
    h.frame();
    EXPECT_EQ(ZMLoadingComplete::OnLoadComplete.size(), loadBefore);
    EXPECT_EQ(QXGameManager::OnGameComplete.size(), completeBefore);
}
