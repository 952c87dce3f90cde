// Scored self-play from launch, headless on the virtual clock: past the first game's tutorial the test
// switches the autoplay override on and leaves the platform alone for minutes of game time; the platform
// keeps the ball's colour at the front, so landing after landing is scored and none is missed. The
// development scene does the same switching by itself, game after game.
#include <gtest/gtest.h>

#include "eng/events.hpp"
#include "eng/scene.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMAutoPlay.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "scenes/AutoPlayScenes.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

// Landings of the ball, counted from the game's own events.
struct Landings {
    int bounced = 0, missed = 0;
    eng::Subscription a = eng::subscribe(QXGameManager::OnShapeBounced, [this] { ++bounced; });
    eng::Subscription b = eng::subscribe(QXGameManager::OnShapeBounceMissed, [this] { ++missed; });
};

// Launched to the menu, Play pressed and the first game's tutorial played through by hand.
struct SelfPlay : test_player::Launch {
    SelfPlay() : test_player::Launch({.data = "autoplay", .perTest = true, .toMenu = true}) {}
    bool toScoredPlay() {
        press("Play");
        return test_player::PlayPlatformLesson(*this) &&
               until(test_player::scored, 60.0f, test_player::match) &&
               until([] { return !ZMTutorialManager::IsTutorialRunning(); }, 10.0f, test_player::match);
    }
    // The autoplay moves at shape changes: the landing under way when it takes over is still the
    // player's, so the player sees it down before the count starts.
    void handOver() {
        int changes = 0;
        eng::Subscription c = eng::subscribe(QXGameManager::OnShapeChanged, [&] { ++changes; });
        until([&] { return changes > 0; }, 5.0f, test_player::match);
    }
};

TEST(AutoPlayWholeGame, UnderTheOverrideThePlatformPlaysAScoredGameByItselfForMinutes) {
    SelfPlay s;
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    ASSERT_TRUE(s.toScoredPlay()) << "scored play never came";
    QXGameManager::ToggleAutoPlayOverride();
    ASSERT_TRUE(QXGameManager::IsAutoPlayOverride());
    ASSERT_FALSE(QXGameManager::IsAutoPlay()) << "the override plays scored games";
    s.handOver();
    const int scoreBefore = test_player::score();
    Landings landings;
    for (int minute = 0; minute < 3; ++minute) {
        s.h.seconds(60.0f);
        ASSERT_TRUE(test_player::scored()) << "the game left scored play in minute " << minute + 1;
        EXPECT_EQ(landings.missed, 0) << "a wrong colour landed in minute " << minute + 1;
    }
    EXPECT_GT(landings.bounced, 60) << "three minutes of landings";
    EXPECT_GE(test_player::score() - scoreBefore, landings.bounced) << "each landing scored";
    EXPECT_TRUE(QXGameManager::IsAutoPlayOverride());
}

TEST(AutoPlayWholeGame, TheDevelopmentSceneSwitchesTheOverrideOnInScoredPlay) {
    SelfPlay s;
    EXPECT_TRUE(zumi::isDevelopmentScene(autoplay_scenes::kAutoPlayOverride)) << "in the scene table";
    ASSERT_TRUE(eng::scene::load(autoplay_scenes::kAutoPlayOverride, eng::scene::LoadMode::Additive));
    s.h.frames(2);
    auto* sw = eng::FindObjectOfType<autoplay_scenes::AutoPlayOverrideSwitch>();
    ASSERT_NE(sw, nullptr);
    EXPECT_FALSE(QXGameManager::IsAutoPlayOverride()) << "nothing to switch at the menu";
    ASSERT_TRUE(s.toScoredPlay());
    s.h.frames(2);
    EXPECT_TRUE(QXGameManager::IsAutoPlayOverride());
    EXPECT_EQ(sw->switchedOn, 1);
    s.handOver();
    EXPECT_TRUE(
        s.h.logged("AutoPlayOverrideSwitch - autoplay override on: the platform plays this game by itself"));
    const int scoreBefore = test_player::score();
    Landings landings;
    s.h.seconds(30.0f);
    EXPECT_EQ(landings.missed, 0);
    EXPECT_GT(landings.bounced, 10);
    EXPECT_GT(test_player::score(), scoreBefore);
}

} // namespace
