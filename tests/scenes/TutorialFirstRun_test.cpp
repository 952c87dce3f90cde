// A new player's whole tutorial from an empty data folder, headless on the virtual clock, as the
// player plays it: the platform lesson, shape matching, the fireball lesson left half-way by the pause
// screen's Quit between its two messages and resumed in the next game after its warm-up, the coin lesson's
// tilt message and the end of the tutorial with its publisher event; the stored flags after each stage, on
// the disk; and the next game, which opens with the warm-up only.
#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "framework/BRVTimeFlow.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

using test_player::storedFlag;
using test_player::tutorialStage;
using Stage = ZMTutorialStage;

struct NewPlayer : test_player::Launch {
    NewPlayer() : test_player::Launch({.data = "first-run", .perTest = true, .toMenu = true}) {}

    // Play from the menu, clicking through the start advert when one shows; how many adverts showed.
    int play() {
        const int adverts = traced("fernhub ShowAd");
        press("Play");
        const int shown = traced("fernhub ShowAd") - adverts;
        if (shown > 0) press("FernhubAdButton");
        return shown;
    }
    // The pause screen's Quit and its confirmation, back to the menu.
    // (The game takes no pause while a lesson's message or reward shows: it waits for them to go.)
    void quitToTheMenu() {
        ASSERT_TRUE(until(
            [] {
                return !test_player::shown(BRVUI::GetScreen<ZMTutorialScreen>()) &&
                       !BRVTimeFlow::IsTimeFlowUpdating();
            },
            10.0f, test_player::steer));
        eng::input::pressKey(eng::input::Key::Escape);
        h.frames(2);
        ASSERT_TRUE(QXGameManager::IsPaused());
        press("QuitButton");
        press("QuitConfirm");
        ASSERT_TRUE(until(ZMGameStateManager::IsMenu, 10.0f)) << "the quit never reached the menu";
        h.frames(2);
    }
};

TEST(TutorialFirstRun, ANewPlayerLearnsEverythingOnceAcrossAQuitAndTheTutorialEnds) {
    NewPlayer e;
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    ASSERT_TRUE(ZMTutorial::Enabled()) << "an empty data folder is a first launch";

    // The first game: the full tutorial from its first stage, without the start advert.
    EXPECT_EQ(e.play(), 0) << "no start advert before the tutorial";
    ASSERT_TRUE(test_player::PlayPlatformLesson(e));
    EXPECT_TRUE(ZMTutorialManager::IsFullTutorial());
    EXPECT_EQ(storedFlag(e, ZMTutorial::kEnabled), 1) << "on until the shape lesson is complete";

    // Shape matching: three matches, the reward, one more; scored play, and the shape lesson stored done.
    ASSERT_TRUE(e.until(test_player::scored, 60.0f, test_player::match))
        << "shape matching never handed over";
    EXPECT_EQ(storedFlag(e, ZMTutorial::kEnabled), 0) << e.storedPrefs();
    EXPECT_FALSE(ZMTutorial::IsComplete());
    ASSERT_TRUE(e.until([] { return tutorialStage(Stage::FireAvoid); }, 2.0f, test_player::match));
    EXPECT_EQ(storedFlag(e, ZMTutorial::kMessage_AvoidFireball), 1);

    // The fireball lesson: a lost landing, the forced fireball and its message; then the player quits.
    ASSERT_TRUE(e.until([] { return test_player::missing() >= 1; }, 30.0f, test_player::miss));
    ASSERT_TRUE(e.until([] { return test_player::fireballMessages() >= 1; }, 10.0f, test_player::steer));
    EXPECT_TRUE(test_player::shown(BRVUI::GetScreen<ZMTutorialScreen>()));
    // Through the gap: the message goes with its reward.
    ASSERT_TRUE(e.until([] { return !ZMTutorialManager::ForceFireballSpawn(); }, 30.0f, test_player::steer));
    EXPECT_TRUE(tutorialStage(Stage::FireAvoid)) << "one message is still to come";
    e.quitToTheMenu();
    EXPECT_EQ(storedFlag(e, ZMTutorial::kCheckpoint_FireAvoid), 1) << e.storedPrefs();
    EXPECT_EQ(storedFlag(e, ZMTutorial::kCheckpoint_CoinCollect), 0);

    // The next game: the warm-up only (no platform lesson), then the fireball lesson resumes.
    e.play();
    ASSERT_TRUE(e.until([] { return tutorialStage(Stage::ShapeMatch); }, 20.0f));
    EXPECT_FALSE(ZMTutorialManager::IsFullTutorial()) << "a warm-up, not the full tutorial";
    ASSERT_TRUE(e.until(test_player::scored, 30.0f, test_player::match)) << "the warm-up never handed over";
    EXPECT_TRUE(e.h.logged("SETUP WITH CHECKPOINT_FIREAVOID"));
    ASSERT_TRUE(e.until([] { return tutorialStage(Stage::FireAvoid); }, 2.0f, test_player::match));
    const int messagesBefore = test_player::fireballMessages();
    ASSERT_TRUE(e.until([] { return test_player::missing() >= 1; }, 30.0f, test_player::miss));
    ASSERT_TRUE(e.until(
        [&] {
            return test_player::fireballMessages() > messagesBefore + 1 || tutorialStage(Stage::CoinCollect);
        },
        240.0f, test_player::steerWithAGap))
        << "the resumed fireball lesson never showed both messages";
    ASSERT_TRUE(e.until([] { return tutorialStage(Stage::CoinCollect); }, 30.0f, test_player::steer))
        << "the second fireball never fell through the gap";
    EXPECT_EQ(test_player::fireballMessages() - messagesBefore, 2);
    EXPECT_EQ(storedFlag(e, ZMTutorial::kMessage_AvoidFireball), 0) << e.storedPrefs();
    EXPECT_EQ(storedFlag(e, ZMTutorial::kCheckpoint_FireAvoid), 0);
    EXPECT_TRUE(ZMTutorial::Message_TiltToCollect()) << "the tilt message is armed";
    EXPECT_FALSE(ZMTutorial::IsComplete());

    // The coin lesson: the first tilt coin formation brings the tilt message; the tutorial ends.
    EXPECT_EQ(e.traced("fernhub LogEvent onboarding.complete"), 0) << "not before the end";
    ASSERT_TRUE(e.until([] { return !ZMTutorial::Message_TiltToCollect(); }, 300.0f, test_player::steer))
        << "no tilt coin formation came";
    eng::input::setAcceleration({0.6f, 0.0f, -0.8f});
    ASSERT_TRUE(e.until(ZMTutorialManager::IsTutorialComplete, 10.0f, test_player::steer));
    EXPECT_EQ(e.traced("fernhub LogEvent onboarding.complete"), 1) << "the publisher hears of it once";
    EXPECT_TRUE(ZMTutorial::IsComplete());
    EXPECT_EQ(storedFlag(e, ZMTutorial::kCheckpoint_CoinCollect), 0);
    eng::input::setAcceleration({0.0f, 0.0f, -1.0f});

    // Every later game opens with the warm-up only and teaches nothing more.
    e.quitToTheMenu();
    e.play();
    ASSERT_TRUE(e.until([] { return tutorialStage(Stage::ShapeMatch); }, 20.0f));
    EXPECT_FALSE(ZMTutorialManager::IsFullTutorial());
    ASSERT_TRUE(e.until(test_player::scored, 30.0f, test_player::match));
    e.h.seconds(2.0f);
    EXPECT_TRUE(tutorialStage(Stage::Invalid)) << "no lesson after the warm-up";
    EXPECT_EQ(e.traced("fernhub LogEvent onboarding.complete"), 1);
}

} // namespace
