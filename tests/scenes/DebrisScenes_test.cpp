// The development scene of the debris and the small mesh effects: listed in the scene table and, loaded,
// its spawners throw real bodies that fall and go again, its shape bursts, its trail sweeps, its ball is
// roughened and its marble runs.
#include "scenes/DebrisScenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/random.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "framework/DynamicObjects.hpp"
#include "game/world/ZMFireChunk.hpp"
#include "render/BRVPhysicsSpawner.hpp"
#include "render/BRVShapeTriangle.hpp"
#include "render/QVLowPoly.hpp"
#include "render/QVMarbleEffect.hpp"
#include "render/QVShapeExplosionEffect.hpp"
#include "render/ZMSwipeEffect.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace ds = debris_scenes;

namespace {

// Gives null both when no object has the name and when the object lacks the component, so the
// tests assert the pointer before they use it. The last test relies on that null to see that the
// burst shape is gone.
template <class T> T* on(const char* name) {
    eng::GameObject* go = eng::FindGameObject(name);
    return go ? go->GetComponent<T>() : nullptr;
}

// The stone chunks alive (the fire chunks are counted apart).
int chunks() {
    int n = 0;
    for (auto* b : eng::FindObjectsOfType<eng::Rigidbody>())
        if (b->gameObject().layer == ds::DebrisLayer() && !b->gameObject().GetComponent<ZMFireChunk>()) ++n;
    return n;
}

} // namespace

TEST(DebrisScenes, TheSceneTableListsItAsADevelopmentScene) {
    testing_support::Harness h;
    zumi::registerScenes();
    const auto dev = zumi::developmentScenes();
    EXPECT_NE(std::find(dev.begin(), dev.end(), std::string(ds::kDebrisTest)), dev.end());
}

TEST(DebrisScenes, ItsSpawnersThrowRealBodiesThatFallAndGo) {
    testing_support::Harness h;
    // The seed is set before the load, so whatever the scene draws at random while it is set up
    // repeats from run to run. The counts and heights checked below depend on that.
    eng::random::seed(5);
    zumi::registerScenes();
    eng::GameObject::Create("DynamicObjects")->AddComponent<DynamicObjects>(); // as the game's start-up has
    ASSERT_TRUE(eng::scene::load(ds::kDebrisTest));
    h.frame();
    auto* interval = on<BRVPhysicsSpawner>(ds::kIntervalSpawner);
    auto* burst = on<BRVPhysicsSpawner>(ds::kBurstSpawner);
    auto* cluster = on<BRVPhysicsSpawnerCluster>(ds::kCluster);
    ASSERT_NE(interval, nullptr);
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(cluster, nullptr);
    // Asserted rather than expected, because the sums further down index spawners 0 and 1
    // directly.
    ASSERT_EQ(cluster->spawners.size(), 2u);
    EXPECT_TRUE(cluster->HasSpawners());

    h.seconds(0.6f); // the burst's start delay has passed: six chunks at once
    EXPECT_EQ(burst->spawnBurst->useCount, 1);
    EXPECT_EQ(burst->launchedCount, 6);
    EXPECT_EQ(interval->launchedCount, 1);
    // The spawner's own height is the baseline: a chunk counts as rising once it is more than half
    // a unit above the place it was thrown from.
    const float startY = burst->transform().position().y;
    h.seconds(0.3f);
    int rising = 0;
    for (auto* b : eng::FindObjectsOfType<eng::Rigidbody>())
        if (b->gameObject().layer == ds::DebrisLayer() && !b->gameObject().GetComponent<ZMFireChunk>() &&
            b->transform().position().y > startY + 0.5f)
            ++rising;
    // The loop takes stone chunks from whichever spawner threw them, so the interval spawner's and
    // the cluster's may be counted too. That is why this is a lower bound and not an exact six.
    EXPECT_GE(rising, 6) << "thrown up by their impulses";
    // With the scene loaded, debris does not collide with debris. The setting belongs to the
    // physics world, so it has to be put back at the end of the test.
    EXPECT_TRUE(eng::physics::GetIgnoreLayerCollision(ds::DebrisLayer(), ds::DebrisLayer()));

    h.seconds(4.0f); // four bursts in all, each chunk gone three seconds after its throw
    // About 4.9 seconds have run by now. Four uses of the burst at six chunks each give the 24
    // launches on the next line.
    EXPECT_EQ(burst->spawnBurst->useCount, 4);
    EXPECT_EQ(burst->launchedCount, 24);
    // The fire spawner is left out of the sum because chunks() leaves its chunks out as well;
    // otherwise the two numbers could not be compared.
    const int thrown = interval->launchedCount + burst->launchedCount + cluster->spawners[0]->launchedCount +
                       cluster->spawners[1]->launchedCount;
    EXPECT_GT(cluster->spawners[0]->launchedCount + cluster->spawners[1]->launchedCount, 5);
    EXPECT_LT(chunks(), thrown);
    h.seconds(3.5f);
    // Still 24 at about 8.4 seconds, so the burst spawner stopped after its fourth use. Its last
    // chunks were thrown before 4.9 seconds and have outlived their three seconds, which leaves
    // the interval spawner and the cluster to account for what remains.
    EXPECT_EQ(burst->launchedCount, 24);
    EXPECT_LE(chunks(), 12) << "only the last three seconds' chunks are left";
    EXPECT_FALSE(h.logged("Missing instance"));
    eng::physics::IgnoreLayerCollision(ds::DebrisLayer(), ds::DebrisLayer(),
                                       false); // the world's, not the test's
}

TEST(DebrisScenes, ItsFireSpawnerThrowsFireChunksThatGoAgain) {
    testing_support::Harness h;
    eng::random::seed(5);
    zumi::registerScenes();
    eng::GameObject::Create("DynamicObjects")->AddComponent<DynamicObjects>();
    ASSERT_TRUE(eng::scene::load(ds::kDebrisTest));
    h.frame();
    auto* fire = on<ZMFireChunkSpawner>(ds::kFireChunkSpawner);
    ASSERT_NE(fire, nullptr);
    // Two seconds is shorter than a chunk's three-second life, so nothing thrown has gone yet and
    // the number alive can be compared exactly with the number launched.
    h.seconds(2.0f);
    EXPECT_GE(fire->launchedCount, 2);
    int alive = 0;
    for (auto* c : eng::FindObjectsOfType<ZMFireChunk>())
        alive += c->gameObject().GetComponent<eng::Rigidbody>() ? 1 : 0;
    EXPECT_EQ(alive, fire->launchedCount) << "each thrown chunk is a fire chunk with its body";
    h.seconds(6.0f);
    int left = 0;
    // A chunk already marked for destruction can still turn up in the search, so it is not counted
    // as left.
    for (auto* c : eng::FindObjectsOfType<ZMFireChunk>())
        left += c->isDestroying() ? 0 : 1;
    EXPECT_LE(left, 4) << "only the last three seconds' chunks are left";
    eng::physics::IgnoreLayerCollision(ds::DebrisLayer(), ds::DebrisLayer(), false);
}

TEST(DebrisScenes, ItsSmallMeshEffectsRun) {
    testing_support::Harness h;
    eng::random::seed(6);
    zumi::registerScenes();
    eng::GameObject::Create("DynamicObjects")->AddComponent<DynamicObjects>(); // as the game's start-up has
    ASSERT_TRUE(eng::scene::load(ds::kDebrisTest));
    h.frame();
    auto* explosion = on<QVShapeExplosionEffect>(ds::kExplosion);
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->triangles.size(), 5u);
    auto* swipe = on<ZMSwipeEffect>(ds::kSwipe);
    ASSERT_NE(swipe, nullptr);
    auto* low = on<QVLowPoly>(ds::kLowPoly);
    ASSERT_NE(low, nullptr);
    ASSERT_NE(low->mesh, nullptr);
    // The component must have given its mesh normals of its own; equal lists would mean that the
    // mesh was left as it was.
    EXPECT_NE(low->mesh->normals(), low->originalNormals);
    auto* marble = on<QVMarbleEffect>(ds::kMarble);
    ASSERT_NE(marble, nullptr);

    h.frame();
    EXPECT_TRUE(swipe->isSwiping) << "its test switch swipes on the first frame";
    // The device is asked for the burst's five triangles (merged into one draw) and the marble, whose
    // own material copy carries the time value.
    int burstVertices = 0;
    bool marbleDrawn = false;
    // The burst is matched by its exact material name, while the marble is matched by a part of
    // the name, because it draws with a copy whose name need not equal the original's.
    for (const auto& d : eng::render::lastFrameDraws()) {
        if (d.material == ds::kShapeMaterial) burstVertices += d.vertices;
        marbleDrawn = marbleDrawn || d.material.find(ds::kMarbleMaterial) != std::string::npos;
    }
    // Five triangles of three vertices each; summing over the draws gives 15 whether or not they
    // were merged.
    EXPECT_EQ(burstVertices, 15);
    EXPECT_TRUE(marbleDrawn);
    h.seconds(1.0f);
    EXPECT_FALSE(swipe->isSwiping);
    EXPECT_EQ(swipe->transform().localPosition, swipe->rightPosition);
    // At five a second, the tolerance of 0.2 is worth 0.04 seconds, which leaves room for the
    // frames run before the one-second wait.
    EXPECT_NEAR(marble->t, 5.0f, 0.2f) << "fast mode: five a second";
    EXPECT_FLOAT_EQ(marble->material->GetFloat("_TimeValue"), marble->t);
    // The effect writes its time value to the same material that the renderer draws with; a second
    // copy would leave the picture still.
    EXPECT_EQ(marble->GetComponent<eng::render::MeshRenderer>()->material(), marble->material);
    h.seconds(0.6f);
    EXPECT_EQ(on<QVShapeExplosionEffect>(ds::kExplosion), nullptr) << "the burst shape goes with its pieces";
    EXPECT_EQ(eng::FindObjectOfType<BRVShapeTriangle>(), nullptr);
}
