// The development scenes of the island's pieces that no game flow places: the moving target glides to
// the end of its path and is removed by its third hit; the game intro's animation steps the intro shapes
// through their sequence and tells the game manager when it is over; the 3D Play button's stage.
#include <gtest/gtest.h>

#include <cmath>

#include "eng/core.hpp"
#include "eng/random.hpp"
#include "eng/scene.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMMatchType.hpp"
#include "game/screens/QVClickListener.hpp"
#include "game/screens/QXPlayButton.hpp"
#include "game/screens/ZMGPGAssetSwap.hpp"
#include "game/screens/ZMGameIntroAnimationController.hpp"
#include "game/world/ZMMovingTarget.hpp"
#include "render/BRVPhysicsSpawner.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/IslandScenery.hpp"
#include "scenes/MenuControlsScenes.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace {

void open(const char* name) {
    zumi::registerScenes();
    ASSERT_TRUE(zumi::isDevelopmentScene(name)) << name;
    ASSERT_TRUE(eng::scene::load(name));
}

TEST(MovingTargetTest, TheTargetGlidesToTheFarEndInTwentyFourSecondsAndStops) {
    testing_support::Harness h;
    eng::random::seed(3);
    open(island_scenery::kMovingTargetTest);
    h.frame();
    auto* target = eng::FindObjectOfType<ZMMovingTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->deathCoinSpawner->gameObject().activeSelf());
    EXPECT_EQ(target->currentHitPoints, 3);
    // A spawn at an end of a longer path, with the speed of the game's default, takes 24 s for 24 units.
    target->leftX = -12.0f;
    target->rightX = 12.0f;
    target->moveSpeedPerSecond = 1.0f;
    target->currentPosition.x = -12.0f;
    target->targetX = 12.0f;
    h.seconds(23.9f);
    EXPECT_LT(target->transform().position().x, 12.0f);
    h.seconds(0.2f);
    EXPECT_FLOAT_EQ(target->transform().position().x, 12.0f);
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(target->transform().position().x, 12.0f) << "it stays at the end";
}

TEST(MovingTargetTest, TheThirdHitRemovesTheTargetOnceAndTheFirstTwoLeaveItMoving) {
    testing_support::Harness h;
    open(island_scenery::kMovingTargetTest);
    h.frame();
    auto* target = eng::FindObjectOfType<ZMMovingTarget>();
    ASSERT_NE(target, nullptr);
    eng::Ref<ZMMovingTarget> ref(target);
    target->TakeDamage();
    target->TakeDamage();
    h.seconds(0.5f);
    ASSERT_TRUE(ref);
    EXPECT_EQ(target->currentHitPoints, 1);
    const float x = target->transform().position().x;
    h.frame();
    EXPECT_NE(target->transform().position().x, x) << "still moving";
    target->TakeDamage();
    target->TakeDamage(); // a hit past the last one removes nothing twice
    h.frames(2);
    EXPECT_TRUE(ref) << "removed 0.1 s later";
    h.seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST(GameIntroScene, TheIntroShapesFollowTheirSequenceAndTheEndIsAnnounced) {
    testing_support::Harness h;
    int finished = 0;
    auto sub = eng::subscribe(QXGameManager::OnIntroFinished, [&] { ++finished; });
    open(menu_controls_scenes::kGameIntro);
    eng::Ref<ZMGameIntroAnimationController> c(eng::FindObjectOfType<ZMGameIntroAnimationController>());
    ASSERT_TRUE(c);
    auto shown = [&] {
        if (!c) return -2;
        for (auto& tag : c->shapeController->shapes)
            if (tag && tag->gameObject().activeSelf()) return static_cast<int>(tag->type);
        return -1;
    };
    std::vector<int> seen;
    for (int i = 0; i < 60 * 4 + 30 && finished == 0; ++i) {
        h.frame();
        if (c && (seen.empty() || seen.back() != shown())) seen.push_back(shown());
    }
    h.frame();
    EXPECT_FALSE(c) << "the intro removes itself once it is over";
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 2, 3, 0, 1}));
    EXPECT_EQ(finished, 1);
}

TEST(MenuControlsTest, TheStageHoldsThePlayButtonAClickListenerAndAnInviteCell) {
    testing_support::Harness h;
    open(menu_controls_scenes::kMenuControlsTest);
    h.frame();
    EXPECT_NE(eng::FindObjectOfType<QXPlayButton>(), nullptr);
    auto* listener = eng::FindObjectOfType<QVClickListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->levelId, eng::scene::buildIndexOf(game_scene::kName));
    auto* cell = eng::FindObjectOfType<ZMInviteFriendCell>();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->inviteButton);
}

} // namespace
