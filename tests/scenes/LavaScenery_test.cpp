// The lava's life in the game scene: the bubbles on the pool pop into fireballs, the volcano's spit
// splashes back into the lava in the menu, the platform's liquid surface runs in play only, and the
// light beam brings down a show copy of the shape with its hat. Also the lava cover's own scene.
#include <gtest/gtest.h>

#include "eng/scene.hpp"
#include "game/core/QXFireBall.hpp"
#include "game/world/QXLavaBubble.hpp"
#include "game/world/ZMHat.hpp"
#include "game/world/ZMHatUnlockManager.hpp"
#include "game/world/ZMLavaCover.hpp"
#include "game/world/ZMLavaSpit.hpp"
#include "game/world/ZMMoonGameTransitionManager.hpp"
#include "game/world/ZMMoonReturnShape.hpp"
#include "render/BRVPhysicsSpawner.hpp"
#include "render/OmniEmitterManager.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/LavaScenery.hpp"
#include "tests/game/core/GameWorld.hpp"

namespace {

// The fireballs that are not one of the ball's shapes.
std::vector<QXFireBall*> looseFireballs(const GameWorld& w) {
    // A fireball counts as loose unless its transform lies under the ball's in the hierarchy, so
    // the ball's own shapes never enter the counts below. The result keeps the order in which the
    // search found them.
    std::vector<QXFireBall*> out;
    for (QXFireBall* f : eng::FindObjectsOfType<QXFireBall>())
        if (!f->transform().IsChildOf(&w.ball->transform())) out.push_back(f);
    return out;
}

TEST(LavaScenery, TheBubblesOnThePoolPopIntoBurningFireballs) {
    GameWorld w;
    const std::vector<QXLavaBubble*> bubbles = eng::FindObjectsOfType<QXLavaBubble>();
    ASSERT_EQ(bubbles.size(), 3u);
    // Positions are copied out now because the bubbles are gone by the time the fireballs are
    // checked. The comparison below pairs them by index, so it relies on the fireballs being found
    // in the same order as the bubbles.
    std::vector<glm::vec3> places;
    for (QXLavaBubble* b : bubbles) {
        places.push_back(b->transform().position());
        EXPECT_GT(b->transform().localScale.x, 0.0f) << "growing";
    }
    // With no loose fireball at the start, the three found later can only have come during the
    // wait.
    EXPECT_TRUE(looseFireballs(w).empty());
    w.h.seconds(2.5f);
    EXPECT_TRUE(eng::FindObjectsOfType<QXLavaBubble>().empty()) << "every bubble popped";
    const std::vector<QXFireBall*> fires = looseFireballs(w);
    // A fatal check, since the loop uses each fireball's index to read `places`, which holds three
    // entries.
    ASSERT_EQ(fires.size(), 3u);
    for (std::size_t i = 0; i < fires.size(); ++i) {
        EXPECT_LT(glm::length(fires[i]->transform().position() - places[i]), 1e-3f) << "where its bubble was";
        ASSERT_TRUE(fires[i]->fireballParticleSystem);
        EXPECT_GT(fires[i]->fireballParticleSystem->particleCount(), 0) << "it burns";
    }
    EXPECT_EQ(testing_support::countLogged("Pop!"), 3);
}

TEST(LavaScenery, TheSpitSplashesBackIntoTheLavaInTheMenuOnly) {
    GameWorld w;
    auto* spitter = eng::FindObjectOfType<BRVPhysicsSpawner>();
    ASSERT_NE(spitter, nullptr);
    ASSERT_NE(eng::FindObjectOfType<ZMLavaSpitParticleManager>(), nullptr);
    OmniEmitter* splash = OmniEmitterManager::GetEmitterWithIdentifier(game_templates::kSplashEffect);
    ASSERT_NE(splash, nullptr) << "the splash is a named effect";
    // The name the emitter was looked up by and the one the manager declares are separate
    // constants. They must stay equal, or the splash found here would not be the one the manager
    // names.
    EXPECT_EQ(game_templates::kSplashEffect, ZMLavaSpitParticleManager::kSplashEffect);

    // In play the volcano keeps still.
    const int thrown = spitter->launchedCount;
    w.h.seconds(2.0f);
    EXPECT_EQ(spitter->launchedCount, thrown);

    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    bool splashed = false;
    glm::vec3 at{0.0f};
    // The loop ends on the first frame in which the splash has particles, and gives up after 300
    // frames.
    for (int i = 0; i < 300 && !splashed; ++i) {
        w.frame();
        splashed = splash->particleSystem()->particleCount() > 0;
        // Read in the same pass as the particle count, so on leaving the loop it holds the
        // emitter's place at the first splash.
        at = splash->transform().position();
    }
    ASSERT_TRUE(splashed) << "a blob splashed back into the lava";
    EXPECT_GT(spitter->launchedCount, thrown);
    EXPECT_NEAR(at.y, lava_scenery::kSpitSplashY, 0.3f) << "at the lava's surface";
    EXPECT_FALSE(w.h.logged("Missing instance"));
}

TEST(LavaScenery, ThePlatformsLiquidSurfaceRunsInPlayOnly) {
    GameWorld w;
    ASSERT_NE(w.lava, nullptr);
    EXPECT_TRUE(w.lava->enabled());
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_FALSE(w.lava->enabled());
    // Three frames is an odd number on purpose: a flag flipped once a frame would end up reversed
    // (false, true, false, true), while after two or four it would be back at its first value and
    // the check would prove nothing.
    const bool swap = w.lava->bufferSwap;
    w.frames(3);
    EXPECT_EQ(w.lava->bufferSwap, swap) << "a switched-off surface stands still";
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_TRUE(w.lava->enabled());
}

TEST(LavaScenery, TheLightBeamBringsDownAShowCopyWithItsHat) {
    GameWorld w;
    auto* beam = eng::FindObjectOfType<ZMMoonGameTransitionManager>();
    ASSERT_NE(beam, nullptr);
    // The ball's colour has won a hat.
    for (const ZMHatUnlockData& row : ZMHatUnlockManager::hatUnlockData())
        if (row.type == w.ball->CurrentShape()->type) row.IsUnlocked(true);
    bool done = false;
    // The callback holds `done` by reference. No frame runs between this call and the next line,
    // so the copy must already exist when the call returns.
    beam->TriggerTransition([&] { done = true; });
    eng::GameObject* copy = beam->shapeInstance.get();
    ASSERT_NE(copy, nullptr);
    auto* shape = copy->GetComponent<ZMMoonReturnShape>();
    ASSERT_NE(shape, nullptr);
    ASSERT_NE(shape->Hat(), nullptr);
    EXPECT_EQ(shape->Hat()->type, w.ball->CurrentShape()->type) << "the ball's own colour comes back";
    EXPECT_EQ(copy->GetComponentInChildren<QXShape>(true), nullptr) << "a show copy plays no part";
    // One frame passes before the hat is inspected; the checks above hold without it.
    w.frame();
    const ZMHatUnlockData* best = ZMHatUnlockManager::GetBestUnlockedForType(shape->Hat()->type);
    ASSERT_NE(best, nullptr) << "the colour's hat was unlocked above";
    // Without this check an empty renderer list would let the loop below pass without testing
    // anything.
    ASSERT_FALSE(shape->Hat()->renderers.empty()) << "the copy does not wear its hat";
    for (const auto& r : shape->Hat()->renderers)
        EXPECT_TRUE(r.get() && r->enabled()) << "the copy's hat is not shown";
    // Together with the single frame above this comes to just under five seconds, by which time
    // the callback must have run. The copy is only required to be gone one frame later, and it is
    // asked for through the beam's handle because `copy` may dangle by then.
    w.h.seconds(4.9f);
    EXPECT_TRUE(done);
    w.frame();
    EXPECT_FALSE(beam->shapeInstance.get()) << "the copy goes at the end";
}

TEST(LavaScenery, TheCoverSceneRevealsTheCoverAndStrikesIt) {
    testing_support::Harness h;
    // This test builds no GameWorld, so the scenes have to be registered before one can be loaded
    // by name.
    zumi::registerScenes();
    eng::scene::load(lava_scenery::kCoverScene);
    h.frame();
    auto* cover = eng::FindObjectOfType<ZMLavaCover>();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->coverRenderer->enabled());
    EXPECT_TRUE(cover->fadeActive);
    // Just past the two-second mark, so the flash has begun and the cover already sits below its
    // `coverY`. The next wait brings the total to about 3.3 seconds, when the colour must be
    // exactly opaque black.
    h.seconds(2.1f);
    EXPECT_TRUE(cover->flashActive) << "struck after two seconds";
    EXPECT_LT(cover->transform().localPosition.y, cover->coverY);
    h.seconds(1.2f);
    EXPECT_EQ(cover->CoverColor(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

} // namespace
