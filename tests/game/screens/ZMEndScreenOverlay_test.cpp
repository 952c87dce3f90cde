// The end screen: hidden once the game scene has loaded, shown at each game over with its title and
// best score by the high-score flag, Play (advert, then the restart from the end screen) and Menu.
#include <gtest/gtest.h>

#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMStats.hpp"
#include "game/core/QXGameManager.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/endscreen_helpers.hpp"
#include "tests/game/screens/menu_helpers.hpp"

using namespace endtest;

TEST(ZMEndScreenOverlay, HiddenWhenTheGameSceneLoadedAndShownWhenAGameCompletes) {
    testing_support::Harness h;
    EndScreen e = makeEndScreen(false);
    EXPECT_TRUE(e.overlay->IsVisible());
    ScreenServices::LoadCompleteEvent().raise();
    EXPECT_FALSE(e.overlay->IsVisible());
    QXGameManager::OnGameComplete.raise();
    EXPECT_TRUE(e.overlay->IsVisible());
}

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
    ScreenServices::localizedText = [](const std::string& key, const std::string& sheet) {
        EXPECT_EQ(sheet, "GAME_OVER");
        return key == "HIGHSCORE_TITLE" ? std::string("New Best") : std::string("Score");
    };
    EndScreen e = makeEndScreen();
    ZMStats::BeatHighscore(c.beat);
    for (int show = 0; show < 2; ++show) { // the transition's show, then the game-complete event's
        e.overlay->Show(true);
        EXPECT_EQ(e.title->text, c.title);
        EXPECT_EQ(e.topScore->activeSelf(), c.bestShown);
    }
}

INSTANTIATE_TEST_SUITE_P(HighScore, ZMEndScreenOverlayTitle,
                         ::testing::Values(TitleCase{true, "NEW BEST", false},
                                           TitleCase{false, "SCORE", true}),
                         [](const auto& info) {
                             return std::string(info.param.beat ? "Beaten" : "NotBeaten");
                         });

TEST(ZMEndScreenOverlay, ShowingHidesTheMenuAndRefreshesItsLabels) {
    testing_support::Harness h;
    menutest::Menu menu = menutest::makeMenuScreen();
    menu.screen->Show(true);
    std::vector<BRVScreen*> labelled, imaged;
    int badges = 0;
    ScreenServices::updateLocalizedLabels = [&](BRVScreen& s) { labelled.push_back(&s); };
    ScreenServices::updateLocalizedImages = [&](BRVScreen& s) { imaged.push_back(&s); };
    ScreenServices::removeNotificationBadge = [&] { ++badges; };
    EndScreen e = makeEndScreen();
    e.overlay->Show(true);
    EXPECT_FALSE(menu.screen->IsVisible());
    EXPECT_EQ(labelled, std::vector<BRVScreen*>{e.overlay});
    EXPECT_EQ(imaged, std::vector<BRVScreen*>{e.overlay});
    EXPECT_EQ(badges, 1);
}

TEST(ZMEndScreenOverlay, HidingResetsThePolaroid) {
    testing_support::Harness h;
    EndScreen e = makeEndScreen();
    HookLog hooks;
    e.overlay->Show(true);
    e.overlay->Hide(true);
    EXPECT_EQ(hooks.count("resetPolaroid"), 1);
}

TEST(ZMEndScreenOverlay, PlayRestartsFromTheEndScreenOnlyAfterTheAdvert) {
    testing_support::Harness h;
    menutest::AdvertProbe ads;
    EndScreen e = makeEndScreen();
    int restarts = 0;
    bool flagAtRestart = false;
    BRVGameEventManager::GameRestart.add([&] {
        ++restarts;
        flagAtRestart = QXGameManager::RestartedFromEndScreen;
    });
    QXGameManager::RestartedFromEndScreen = false;
    e.overlay->gameObject().SendMessage("OnPressPlay", true);
    EXPECT_TRUE(h.logged("OnPressPlay"));
    ASSERT_EQ(ads.tags(), std::vector<std::string>{"{fernhub:ad.endscreenrestart}"});
    h.frames(10);
    EXPECT_EQ(restarts, 0);
    EXPECT_FALSE(QXGameManager::RestartedFromEndScreen);
    ads.complete();
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(flagAtRestart);
}

TEST(ZMEndScreenOverlay, MenuHidesTheOverlayOnceTheMenuSceneHasLoaded) {
    testing_support::Harness h;
    EndScreen e = makeEndScreen();
    e.overlay->Show(true);
    ScreenServices::Callback loaded;
    ScreenServices::loadMainMenu = [&](ScreenServices::Callback done) { loaded = std::move(done); };
    e.overlay->OnPressMenu();
    EXPECT_TRUE(e.overlay->IsVisible());
    ASSERT_TRUE(loaded);
    loaded();
    EXPECT_FALSE(e.overlay->IsVisible());
}

TEST(ZMEndScreenOverlay, WithoutTheGameManagerMenuStillFinishesAndTheOverlayHides) {
    testing_support::Harness h;
    EndScreen e = makeEndScreen();
    e.overlay->Show(true);
    ScreenServices::loadMainMenu = nullptr;
    e.overlay->OnPressMenu();
    EXPECT_FALSE(e.overlay->IsVisible());
}

TEST(ZMEndScreenOverlay, DestructionRemovesBothSubscriptions) {
    testing_support::Harness h;
    const std::size_t loadBefore = ScreenServices::LoadCompleteEvent().size();
    const std::size_t completeBefore = QXGameManager::OnGameComplete.size();
    EndScreen e = makeEndScreen();
    eng::Destroy(&e.overlay->gameObject());
    h.frame();
    EXPECT_EQ(ScreenServices::LoadCompleteEvent().size(), loadBefore);
    EXPECT_EQ(QXGameManager::OnGameComplete.size(), completeBefore);
}
