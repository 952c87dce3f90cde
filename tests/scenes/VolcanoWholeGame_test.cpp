// The island's volcanoes in a game from launch, headless on the virtual clock: the menu volcano erupts in
// its loop until Play stops it at the end of its cycle; at game over the game volcano sinks out of sight
// while the eruption throws the dead shape at the screen; Play again raises the volcano, clears the dead
// shape, and only then does the new game begin.
#include <gtest/gtest.h>

#include "app/AppScript.hpp"
#include "eng/animation.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/world/ZMEruption.hpp"
#include "game/world/ZMGameVolcano.hpp"
#include "game/world/ZMVolcano.hpp"
#include "game/world/ZMVolcanoTrigger.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

int eruptions() { return test_player::Launch::traced("sound Menu_Eruption 24"); }

TEST(VolcanoWholeGame, TheMenuErupts) {
    test_player::Launch l({.data = "volcano-menu", .perTest = true, .toMenu = true});
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    auto* trigger = eng::FindObjectOfType<ZMVolcanoTrigger>();
    ASSERT_NE(trigger, nullptr);
    auto* light = trigger->volcano->eruptLight.get();
    ASSERT_NE(light, nullptr);
    const int before = eruptions();
    float brightest = 0.0f;
    ASSERT_TRUE(l.until(
        [&] {
            brightest = std::max(brightest, light->intensity);
            return eruptions() >= before + 2;
        },
        4.0f))
        << "the volcano does not erupt in a loop";
    EXPECT_GT(brightest, 3.0f) << "the light flares";
    EXPECT_GE(trigger->animationStartTime, 0.0f);
    EXPECT_EQ(testing_support::countLogged("ZMVolcano"), 0);
}

TEST(VolcanoWholeGame, PlayStopsTheMenuVolcanoAndGameOverSinksTheGameVolcanoUntilPlayAgain) {
    test_player::Launch l({.data = "volcano-game", .perTest = true, .toMenu = true});
    auto* trigger = eng::FindObjectOfType<ZMVolcanoTrigger>();
    auto* volcano = eng::FindObjectOfType<ZMGameVolcano>();
    auto* eruption = eng::FindObjectOfType<ZMEruption>();
    ASSERT_TRUE(trigger && volcano && eruption);
    eng::GameObject& volcanoGo = volcano->gameObject();
    const glm::vec3 standing = volcano->transform().localPosition;

    // Play: the loop stops by the end of its cycle and stays stopped.
    l.press("Play");
    EXPECT_TRUE(trigger->stopAnimation);
    l.h.seconds(1.8f);
    auto* animator = trigger->GetComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->speed, 0.0f);
    const int stoppedAt = eruptions();
    l.h.seconds(2.0f);
    EXPECT_EQ(eruptions(), stoppedAt) << "no eruption after the stop";

    ASSERT_TRUE(test_player::PlayPlatformLesson(l));
    ASSERT_TRUE(l.until(test_player::scored, 60.0f, test_player::match)) << "the tutorial never handed over";
    ASSERT_TRUE(l.until([] { return !ZMTutorialManager::IsTutorialRunning(); }, 10.0f, test_player::match));
    EXPECT_TRUE(volcanoGo.activeSelf());

    // Game over: the volcano sinks and is gone; the dead shape flies from the eruption.
    ASSERT_TRUE(l.until([] { return test_player::shown(BRVUI::GetScreen<ZMEndScreenOverlay>()); }, 60.0f,
                        test_player::miss))
        << "the game never ended";
    eng::Transform& launch = eruption->launchAnimator->transform();
    ASSERT_EQ(launch.childCount(), 1) << "one dead shape launched";
    QXShape* dead = launch.children()[0]->gameObject().GetComponent<QXShape>();
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->emotion, QXMonsterEmotion::Dead);
    EXPECT_TRUE(eruption->launchAnimator->GetCurrentAnimatorStateInfo(0).IsName("ShapeLaunch"));
    const glm::vec3 thrownFrom = dead->transform().position();
    l.h.seconds(0.6f);
    EXPECT_FALSE(volcanoGo.activeSelf()) << "sunk out of sight";
    EXPECT_FLOAT_EQ(volcano->transform().localPosition.y, volcano->disabledY);
    EXPECT_GT(dead->transform().position().y, thrownFrom.y + 3.0f) << "thrown up towards the screen";

    // Play again: the volcano comes back before the new game starts, and the dead shape is gone.
    ZMEndScreenOverlay* end = BRVUI::GetScreen<ZMEndScreenOverlay>();
    end->OnPressPlay(false);
    l.h.frames(2);
    ASSERT_EQ(app_script::Press("FernhubAdButton"), "");
    l.h.frames(3);
    EXPECT_TRUE(volcanoGo.activeSelf()) << "shown at once";
    EXPECT_LT(volcano->transform().localPosition.y, standing.y) << "still rising";
    EXPECT_EQ(launch.childCount(), 0) << "the restart cleared the dead shape";
    l.h.seconds(1.3f);
    EXPECT_EQ(volcano->transform().localPosition, standing);
    EXPECT_TRUE(volcanoGo.activeSelf());
    ASSERT_TRUE(l.until(test_player::scored, 20.0f, test_player::match)) << "the new game never began";
}

} // namespace
