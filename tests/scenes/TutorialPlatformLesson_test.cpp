// A first launch on an empty data folder: the menu's Play opens the full tutorial with the platform
// lesson in the game scene the game loads, played with real touches through to shape matching.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/ZMBounceShapeInputController.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/core/ZMTutorialPlatformUIController.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

struct FirstLaunch : test_player::Launch {
    FirstLaunch() : test_player::Launch({.data = "platform-lesson", .perTest = true, .toMenu = true}) {}
};

TEST(TutorialPlatformLesson, AFirstGameTeachesThePlatformThenShapeMatching) {
    FirstLaunch e;
    ASSERT_TRUE(ZMGameStateManager::IsMenu()) << "the menu never came";
    ASSERT_TRUE(ZMTutorial::Enabled()) << "an empty data folder is a first launch";
    e.press("Play");
    ASSERT_TRUE(
        e.until([] { return ZMTutorialManager::TutorialStage() == ZMTutorialStage::PlatformControl; }, 20.0f))
        << "the platform lesson never began";
    EXPECT_TRUE(e.h.logged("OnPlatformControl"));
    EXPECT_TRUE(ZMTutorialManager::IsFullTutorial());
    EXPECT_TRUE(ZMTutorialManager::IsTutorialRunning());
    ZMTutorialScreen* screen = BRVUI::GetScreen<ZMTutorialScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(test_player::shown(screen));
    QXPlatform* platform = QXGameManager::Platform();
    ASSERT_NE(platform, nullptr);
    PlatformWheelMomentum* spin = platform->platformWheelMomentum();
    ASSERT_NE(spin, nullptr);
    QXBounceShape* ball = QXGameManager::Ball();
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball->inputController(), nullptr);
    EXPECT_TRUE(ball->inputController()->Disabled()) << "the ball waits out the lesson";

    // Spun up by the lesson itself: the tap instruction and its finger loop.
    ASSERT_TRUE(e.until(
        [] { return test_player::platformStage() == ZMTutorialManager::ZMPlatformStage::TapInstruction; },
        3.0f));
    EXPECT_FLOAT_EQ(spin->SpinSpeed(), 350.0f);
    ZMTutorialPlatformUIController* puc = screen->tutorialUI.platformUIController.get();
    ASSERT_NE(puc, nullptr);
    EXPECT_TRUE(puc->tapInstructionLabel->IsVisible());
    EXPECT_TRUE(puc->tapEffectLoop);
    EXPECT_FALSE(test_player::scored()) << "no scored play during the lesson";
    ASSERT_TRUE(puc->swipeEffectAnimator && puc->fasterInstructionAnimator);
    EXPECT_TRUE(puc->swipeEffectAnimator->HasState(0, "SwipeVisual")) << "the finger has its slide";
    EXPECT_TRUE(puc->fasterInstructionAnimator->HasState(0, "SwipeFaster")) << "the prompt has its swell";

    // The rest of the lesson as a player plays it.
    ASSERT_TRUE(test_player::PlayPlatformLesson(e));
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
    EXPECT_TRUE(e.h.logged("OnShapeMatch"));
    EXPECT_FALSE(platform->AlwaysUpdate);
    EXPECT_TRUE(spin->DegradeSpinPowerOverTime);
    EXPECT_FALSE(platform->IsInputDisabled());
    EXPECT_TRUE(screen->tutorialUI.matchToGo->IsVisible()) << "the match instruction follows";
    EXPECT_TRUE(ZMTutorial::Enabled()) << "the tutorial stays on until shape matching completes";

    // Shape matching then hands over to scored play.
    ASSERT_TRUE(e.until(test_player::scored, 60.0f, test_player::match)) << "the tutorial never handed over";
    EXPECT_FALSE(ZMTutorial::Enabled());
}

} // namespace
