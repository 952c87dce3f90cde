// The resumed tutorial from launch, headless on the virtual clock: a player who left during the
// fire-avoid lesson plays the warm-up, then the fireball lesson (a lost piece, two fireballs steered
// through the gap) and the coin lesson (the tilt message) to the end of the tutorial, with the stored
// flags after each; a quit or a restart from the pause screen during the lesson stores its checkpoint.
#include <gtest/gtest.h>

#include <string>

#include "eng/input.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

// A data folder whose platform and shape lessons are done and whose fire lesson was left.
struct Resumed : test_player::Launch {
    Resumed() : test_player::Launch({.data = "fire-lesson", .perTest = true, .load = false}) {
        ZMTutorial::Enabled(false);
        ZMTutorial::Checkpoint_FireAvoid(true);
        (void)eng::prefs::flush(); // on the disk before the game starts and reads it
        load();
        EXPECT_TRUE(until(ZMGameStateManager::IsMenu, 10.0f)) << "the menu never came";
    }
    // Play, the warm-up's match, and the fire lesson 1.5 s after it.
    void toTheFireLesson() {
        const int adverts = traced("fernhub ShowAd");
        press("Play");
        if (traced("fernhub ShowAd") > adverts) press("FernhubAdButton"); // the start advert, clicked
        ASSERT_TRUE(until(test_player::scored, 60.0f, test_player::match)) << "the warm-up never handed over";
        ASSERT_TRUE(until([] { return ZMTutorialManager::TutorialStage() == ZMTutorialStage::FireAvoid; },
                          3.0f, test_player::match));
    }
};

using test_player::fireball;
using test_player::missing;
using test_player::steer;
using test_player::storedFlag;
int messages() { return test_player::fireballMessages(); }
bool stage(ZMTutorialStage s) { return test_player::tutorialStage(s); }

} // namespace

TEST(TutorialFireLesson, TheResumedRunTeachesTheFireballAndTheTiltToTheEnd) {
    Resumed e;
    e.toTheFireLesson();
    EXPECT_TRUE(ZMTutorialManager::IsFullTutorial());
    EXPECT_TRUE(e.h.logged("SETUP WITH CHECKPOINT_FIREAVOID"));

    // No fireball before a loss; one lost landing forces the next shape to a fireball and its message.
    ASSERT_TRUE(e.until([] { return missing() >= 1; }, 30.0f, test_player::miss)) << "no piece was lost";
    ASSERT_TRUE(e.until([] { return messages() >= 1; }, 10.0f, steer)) << "no fireball message";
    EXPECT_TRUE(fireball());
    EXPECT_TRUE(test_player::shown(BRVUI::GetScreen<ZMTutorialScreen>()));

    // Steered through the gap: the message goes; later the game's own chance brings the second one.
    ASSERT_TRUE(e.until([] { return !ZMTutorialManager::ForceFireballSpawn(); }, 30.0f, steer))
        << "the fireball never fell through the gap";
    EXPECT_TRUE(stage(ZMTutorialStage::FireAvoid));
    EXPECT_TRUE(ZMTutorial::Message_AvoidFireball());
    ASSERT_TRUE(e.until([] { return messages() >= 2; }, 240.0f, test_player::steerWithAGap))
        << "no second fireball";
    ASSERT_TRUE(e.until([] { return stage(ZMTutorialStage::CoinCollect); }, 30.0f, steer))
        << "the second fireball never fell through the gap";
    EXPECT_FALSE(ZMTutorial::Message_AvoidFireball());
    EXPECT_FALSE(ZMTutorial::Checkpoint_FireAvoid());
    EXPECT_TRUE(ZMTutorial::Message_TiltToCollect());
    EXPECT_FALSE(ZMTutorial::IsComplete());

    // The first tilt coin formation: the tilt message, then the end of the tutorial.
    ASSERT_TRUE(e.until([] { return !ZMTutorial::Message_TiltToCollect(); }, 300.0f, steer))
        << "no tilt coin formation came";
    EXPECT_TRUE(test_player::shown(BRVUI::GetScreen<ZMTutorialScreen>()));
    eng::input::setAcceleration({0.6f, 0.0f, -0.8f}); // the player tilts the phone
    ASSERT_TRUE(e.until([] { return ZMTutorialManager::IsTutorialComplete(); }, 10.0f, steer));
    EXPECT_EQ(test_player::Launch::traced("onboarding.complete"), 2);
    EXPECT_FALSE(ZMTutorial::Checkpoint_CoinCollect());
    EXPECT_TRUE(ZMTutorial::IsComplete());
    EXPECT_EQ(storedFlag(e, ZMTutorial::kMessage_AvoidFireball), 0) << e.storedPrefs();
    EXPECT_EQ(storedFlag(e, ZMTutorial::kCheckpoint_FireAvoid), 0) << e.storedPrefs();
}

namespace {
// Leaves the fire lesson from the pause screen by `button` and its confirmation: the checkpoint is
// stored, on the disk too.
void leaveTheFireLesson(const char* button, const char* confirm) {
    Resumed e;
    e.toTheFireLesson();
    ZMTutorial::Checkpoint_FireAvoid(false); // cleared, to see it stored again
    eng::input::pressKey(eng::input::Key::Escape);
    e.h.frames(2);
    ASSERT_TRUE(QXGameManager::IsPaused());
    const int adverts = test_player::Launch::traced("fernhub ShowAd");
    e.press(button);
    e.press(confirm);
    if (test_player::Launch::traced("fernhub ShowAd") > adverts) e.press("FernhubAdButton"); // the restart's
    e.h.seconds(1.0f);
    EXPECT_TRUE(e.h.logged("Set tutorial stage to fireball on return"));
    EXPECT_TRUE(ZMTutorial::Checkpoint_FireAvoid());
    EXPECT_EQ(storedFlag(e, ZMTutorial::kCheckpoint_FireAvoid), 1) << e.storedPrefs();
}
} // namespace

TEST(TutorialFireLesson, QuittingTheFireLessonFromThePauseScreenStoresItsCheckpoint) {
    leaveTheFireLesson("QuitButton", "QuitConfirm");
}

TEST(TutorialFireLesson, RestartingTheFireLessonFromThePauseScreenStoresItsCheckpoint) {
    leaveTheFireLesson("RestartButton", "RestartConfirm");
}
