// The menu's Play and the social layer's counted game starts: one per game started from the menu,
// counted when the continuation runs (after the start advert when there is one), logged and cleared when
// the app goes to the background. Headless on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "eng/app.hpp"
#include "eng/trace.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/ZMTutorial.hpp"
#include "services/FBook/FBAnalytics.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/menu_helpers.hpp"

namespace {

using BRV::FBook::FBAnalytics;

int games() { return FBAnalytics::EventInstanceCountWithKey("gamesession_count"); }

using testing_support::traced;

struct Menu {
    testing_support::Harness h;
    menutest::AdvertProbe ads;
    menutest::Menu menu = menutest::makeMenuScreen();
    ZMMenuManager* manager = menutest::makeMenuManager();
    Menu() {
        ZMGameStateManager::SetGameState(ZMGameState::Menu);
        h.frame();
    }
    // Play as far as the game, then back to the menu as a finished game would go.
    void playOneGame() {
        manager->OnPressPlay(false);
        ads.complete();
        h.frames(2);
        EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Game);
        ZMGameStateManager::SetGameState(ZMGameState::Menu);
        h.frame();
    }
};

TEST(ZMMenuManagerSocial, ThreeGamesThenAPauseLogTheirCountAndClearIt) {
    Menu m;
    ZMTutorial::Enabled(true);
    for (int i = 1; i <= 3; ++i) {
        m.playOneGame();
        EXPECT_EQ(games(), i);
    }
    eng::app::notifyPause(true);
    EXPECT_EQ(games(), 0);
    EXPECT_EQ(traced("fbanalytics gamesession_count 3 "), 1);
}

TEST(ZMMenuManagerSocial, BehindTheStartAdvertTheGameCountsWhenTheAdvertIsOver) {
    Menu m;
    ZMTutorial::Enabled(false);
    m.manager->OnPressPlay(false);
    ASSERT_TRUE(m.ads.showing());
    EXPECT_EQ(games(), 0) << "not before the advert is over";
    m.ads.complete();
    EXPECT_EQ(games(), 1);
}

} // namespace
