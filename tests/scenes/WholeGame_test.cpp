// One player's evening, from launch, headless on the virtual clock: the menu, Play through the UI, the
// first game's tutorial and scored play with the landings' sounds in the trace, a coin collected, a
// pause and its 3-2-1 on real time, the lost colours and the end screen with the stored values on the
// disk, Play again with its advert, and the quit from the pause menu back to the menu through the
// asynchronous loader.
#include <gtest/gtest.h>

#include <string>

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMCountdownScreen.hpp"
#include "game/screens/ZMEndScreenAnimationController.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMHatUnlockAnimationController.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/world/ZMCoin.hpp"
#include "game/world/ZMCoinSpawner.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

// One player's launch, with its own data folder.
struct Evening : test_player::Launch {
    Evening() : test_player::Launch({.data = "whole-game"}) {}
};

TEST(WholeGame, FromLaunchThroughAGameTheEndScreenPlayAgainAndBackToTheMenu) {
    Evening e;
    ASSERT_TRUE(e.until([] { return ZMGameStateManager::IsMenu(); }, 10.0f)) << "the menu never came";
    EXPECT_TRUE(test_player::shown(BRVUI::GetScreen<ZMMainMenuScreen>()));
    EXPECT_EQ(ZMGameStateManager::PreviousGameState(), ZMGameState::Loading);

    // Play: a first game opens with its tutorial (no start advert) and hands over to scored play.
    e.press("Play");
    EXPECT_TRUE(ZMGameStateManager::IsGame());
    EXPECT_EQ(Evening::traced("fernhub ShowAd"), 0) << "no start advert while the tutorial is on";
    ASSERT_TRUE(test_player::PlayPlatformLesson(e));
    ASSERT_TRUE(e.until(test_player::scored, 60.0f, test_player::match)) << "the tutorial never handed over";
    ASSERT_TRUE(e.until([] { return !test_player::shown(BRVUI::GetScreen<ZMTutorialScreen>()); }, 5.0f,
                        test_player::match));

    // Scored landings, each sounded: the score climbs and the trace names the bounce sounds.
    const int bouncesBefore = Evening::traced("sound Bounce");
    ASSERT_TRUE(e.until([] { return test_player::score() >= 3; }, 20.0f, test_player::match));
    EXPECT_GE(Evening::traced("sound Bounce") - bouncesBefore, 3);
    EXPECT_GE(Evening::traced("music play main"), 1) << "the game's music plays in a game";

    // A coin the ball touches is collected: its point and its sound.
    ASSERT_TRUE(
        e.until([] { return ZMCoinSpawner::Instance() && !ZMCoinSpawner::Instance()->activeCoins.empty(); },
                30.0f, test_player::match))
        << "no coin came";
    const int beforeCoin = test_player::score(), coinSounds = Evening::traced("sound Coin ");
    ZMCoin* coin = ZMCoinSpawner::Instance()->activeCoins.front().get();
    ASSERT_NE(coin, nullptr);
    eng::Transform* touch = QXGameManager::Ball()->transform().Find("Touch");
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(e.until([&] { return Evening::traced("sound Coin ") > coinSounds; }, 2.0f,
                        [&] { coin->transform().setPosition(touch->position()); }))
        << "the ball's touch never collected the coin";
    EXPECT_GT(test_player::score(), beforeCoin);

    // Escape pauses; Resume counts 3-2-1 on real time before play goes on.
    eng::input::pressKey(eng::input::Key::Escape);
    e.h.frames(2);
    ASSERT_TRUE(QXGameManager::IsPaused());
    EXPECT_EQ(eng::time::timeScale(), 0.0f);
    EXPECT_TRUE(test_player::shown(BRVUI::GetScreen<ZMPauseScreen>()));
    e.h.seconds(2.0f);
    EXPECT_TRUE(QXGameManager::IsPaused()) << "a pause holds";
    e.press("ResumeButton");
    EXPECT_TRUE(test_player::shown(BRVUI::GetScreen<ZMCountdownScreen>()));
    e.h.seconds(2.5f);
    EXPECT_TRUE(QXGameManager::IsPaused()) << "still counting down";
    e.h.seconds(1.0f);
    EXPECT_FALSE(QXGameManager::IsPaused());
    EXPECT_EQ(eng::time::timeScale(), 1.0f);

    // The colours lost one by one; the game-over bounce; a second later the end screen, the stored
    // values on the disk.
    ASSERT_TRUE(e.until([] { return test_player::shown(BRVUI::GetScreen<ZMEndScreenOverlay>()); }, 60.0f,
                        test_player::miss))
        << "the game never ended";
    const int final = test_player::score();
    EXPECT_GT(final, 3);
    EXPECT_EQ(ZMStats::CurrentScore(), final);
    EXPECT_EQ(ZMStats::HighScore(), final);
    EXPECT_TRUE(ZMStats::BeatHighscore());
    const std::string stored = e.storedPrefs();
    EXPECT_NE(stored.find(std::to_string(final)), std::string::npos) << "the high score reaches the disk:\n"
                                                                     << stored;
    EXPECT_GE(Evening::traced("gameservice ReportScore " + std::to_string(final)), 1);

    // Play again: the restart's advert, clicked, then a new warm-up and scored play from 0. A hat that
    // the score won unlocks first, its panel holding the buttons until it has moved on.
    e.h.seconds(2.0f);
    ASSERT_TRUE(e.until(
        [] {
            auto* end = BRVUI::GetScreen<ZMEndScreenOverlay>();
            auto* a = end ? end->GetComponent<ZMEndScreenAnimationController>() : nullptr;
            ZMHatUnlockAnimationController* hat = a ? a->hatUnlockAnimationController.get() : nullptr;
            return hat && (hat->nextUnlockHatData || hat->noNextHatLabel->enabled()) && !hat->captureInput;
        },
        6.0f))
        << "the hat panel kept the touches";
    e.press("PlayAgain");
    EXPECT_EQ(Evening::traced("fernhub ShowAd"), 1);
    e.press("FernhubAdButton");
    ASSERT_TRUE(
        e.until([] { return test_player::scored() && test_player::score() == 0; }, 30.0f, test_player::match))
        << "the restarted game never reached scored play";
    // The game ended in the coin lesson, so the new game (begun once the volcano is back up) takes the
    // lesson up again after its warm-up: a collected coin ends it and the tutorial screen goes.
    ASSERT_TRUE(
        e.until([] { return ZMCoinSpawner::Instance() && !ZMCoinSpawner::Instance()->activeCoins.empty(); },
                30.0f, test_player::match))
        << "no coin came in the restarted game";
    ZMCoin* lessonCoin = ZMCoinSpawner::Instance()->activeCoins.front().get();
    ASSERT_NE(lessonCoin, nullptr);
    ASSERT_TRUE(e.until([] { return !test_player::shown(BRVUI::GetScreen<ZMTutorialScreen>()); }, 30.0f,
                        [&] {
                            test_player::match();
                            if (lessonCoin->gameObject().activeInHierarchy())
                                lessonCoin->transform().setPosition(touch->position());
                        }));

    // The pause menu's Quit and its confirmation: the menu scene is loaded again and the state is Menu.
    const int loadsBefore = Evening::traced("scene load Main single");
    eng::input::pressKey(eng::input::Key::Escape);
    e.h.frames(2);
    ASSERT_TRUE(QXGameManager::IsPaused());
    e.press("QuitButton");
    e.press("QuitConfirm");
    ASSERT_TRUE(e.until([] { return ZMGameStateManager::IsMenu(); }, 10.0f))
        << "the quit never reached the menu";
    e.h.frames(2); // the loaded scene takes over at the start of the next frame
    EXPECT_EQ(Evening::traced("scene load Main single") - loadsBefore, 1);
    EXPECT_EQ(ZMStats::SessionEndAction, "quit");
    EXPECT_TRUE(test_player::shown(BRVUI::GetScreen<ZMMainMenuScreen>()));
}

} // namespace
