/*
 * Throws copies of a small debris template from a spawner and checks their impulse, lifetime and
 * number, then does the same through a cluster that triggers several spawners. The fixture
 * registers the template, points a spawner at it and sets its interval to zero, so that spawner
 * stays quiet until a test triggers it or gives it a burst. A launch takes a new copy or one from
 * a pool, pushes it and raises launchedCount, the number that many of the tests read. Timed cycles
 * advance with the harness clock, so their settings are put in place before the first step.
 */
#include "render/BRVPhysicsSpawner.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "eng/physics.hpp"
#include "eng/random.hpp"
#include "eng/resources.hpp"
#include "framework/DynamicObjects.hpp"
#include "framework/TemplatePoolComponent.hpp"
#include "support/harness.hpp"

namespace {

constexpr const char* kDebris = "Tests/Debris";
constexpr int kDebrisLayer = 9;

// GoogleTest builds a new fixture for each test, with the harness in place before SetUp runs. The
// two pointers are borrowed from the objects that SetUp creates.
class BRVPhysicsSpawnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Launch offsets are random; a fixed seed gives each test the same sequence on every run.
        eng::random::seed(1427);
        eng::physics::IgnoreLayerCollision(kDebrisLayer, kDebrisLayer, false);
        dynamicRoot = eng::GameObject::Create("DynamicObjects")->AddComponent<DynamicObjects>();
        eng::resources::registerTemplate(kDebris, [](eng::Transform* parent) {
            auto* go = eng::GameObject::Create("Debris");
            // The parent may be null, and the copy then stays at the root.
            if (parent) go->transform().SetParent(parent, false);
            go->layer = kDebrisLayer;
            go->AddComponent<eng::SphereCollider>();
            // Without gravity the speed given by the launch does not drift as frames pass, so
            // tests can read it back after stepping.
            go->AddComponent<eng::Rigidbody>(eng::RigidbodyDef{.mass = 1.0f, .useGravity = false});
            return go;
        });
        auto* go = eng::GameObject::Create("Spawner");
        spawner = go->AddComponent<BRVPhysicsSpawner>();
        spawner->objectTemplate = kDebris;
        spawner->spawnInterval = 0.0f;
    }
    // The layer setting is the physics world's and outlives a test: every test starts and ends without it.
    void TearDown() override { eng::physics::IgnoreLayerCollision(kDebrisLayer, kDebrisLayer, false); }
    // A debris copy carries one Rigidbody, so counting these counts the copies in the scene.
    static int bodies() { return static_cast<int>(eng::FindObjectsOfType<eng::Rigidbody>().size()); }
    testing_support::Harness h;
    BRVPhysicsSpawner* spawner = nullptr;
    DynamicObjects* dynamicRoot = nullptr;
};

TEST(BRVPhysicsSpawnerBurst, CanUseWhileRepeatsAreLeftOrForEver) {
    struct Row {
        int repeat, useCount;
        bool canUse;
    };
    // A repeat of N allows N + 1 uses, because the first one is not a repeat: with 2, a useCount
    // of 2 still passes and 3 does not. A repeat of -1 has no limit.
    const Row rows[] = {{0, 0, true}, {0, 1, false}, {2, 2, true}, {2, 3, false}, {-1, 50, true}};
    for (const Row& r : rows) {
        BRVPhysicsSpawnerBurst b{.repeat = r.repeat, .useCount = r.useCount};
        EXPECT_EQ(b.CanUse(), r.canUse) << r.repeat << " " << r.useCount;
    }
    BRVPhysicsSpawnerBurst b;
    b.Use();
    EXPECT_EQ(b.useCount, 1);
}

TEST_F(BRVPhysicsSpawnerTest, TheImpulseIsPowerSquaredTimesOnePlusRadiusSquared) {
    struct Row {
        float power, x, y;
    };
    // For power 250 at (0.3, 0.4) the sum of squares is 0.09 + 0.16 = 0.25, so the length is 62500
    // * 1.25 = 78125.
    const Row rows[] = {{250, 0, 0},       {250, 0.5f, 0},    {250, 0, -0.5f},
                        {250, 0.3f, 0.4f}, {500, 0.3f, 0.4f}, {10, 1, 1}};
    for (const Row& r : rows) {
        spawner->spawnPower = r.power;
        const glm::vec3 i = spawner->LaunchImpulse(r.x, r.y);
        const float expected = r.power * r.power * (1.0f + r.x * r.x + r.y * r.y);
        // The expected lengths run from 300 to 312500, so the tolerance is a share of the value
        // and not a fixed amount.
        EXPECT_NEAR(glm::length(i), expected, expected * 1e-5f) << r.power << " " << r.x << " " << r.y;
        EXPECT_GT(i.y, 0.0f);
    }
    spawner->spawnPower = 250.0f;
    const float single = glm::length(spawner->LaunchImpulse(0.2f, 0.1f));
    spawner->spawnPower = 500.0f;
    // Power enters squared, so doubling it at the same offset gives four times the impulse.
    EXPECT_NEAR(glm::length(spawner->LaunchImpulse(0.2f, 0.1f)), 4.0f * single, single * 1e-4f);
}

TEST_F(BRVPhysicsSpawnerTest, TheImpulseFollowsTheSpawnersTurnedAxes) {
    spawner->transform().setRotation(eng::eulerToQuat({0.0f, 0.0f, 90.0f})); // up turned onto -x
    const glm::vec3 i = glm::normalize(spawner->LaunchImpulse(0.0f, 0.0f));
    EXPECT_NEAR(glm::dot(i, spawner->LocalUp()), 1.0f, 1e-5f);
    // Shows that up has really left the y axis; without the turn, the check against LocalUp would
    // pass for a spawner that ignores its rotation.
    EXPECT_NEAR(std::abs(i.x), 1.0f, 1e-5f);
}

TEST_F(BRVPhysicsSpawnerTest, TriggeredDebrisFliesUpAndOutInsideTheCone) {
    spawner->transform().setPosition({3.0f, 1.0f, -2.0f});
    for (int k = 0; k < 40; ++k)
        spawner->Trigger();
    h.frame();
    const auto all = eng::FindObjectsOfType<eng::Rigidbody>();
    ASSERT_EQ(all.size(), 40u);
    float widest = 0.0f;
    for (eng::Rigidbody* b : all) {
        const glm::vec3 v = b->velocity(); // mass 1: the velocity is the impulse
        // The limits rest on the spawner's default power and radius, which this test leaves alone:
        // 250 squared is 62500 at the centre, and at radius 0.5 it is 62500 * 1.25 = 78125.
        // Changing those defaults means changing these numbers.
        EXPECT_GE(glm::length(v), 62500.0f * 0.999f);
        EXPECT_LE(glm::length(v), 78125.0f * 1.001f);
        const float angle = glm::degrees(std::acos(glm::dot(glm::normalize(v), glm::vec3(0, 1, 0))));
        // The arctangent of 0.5, the widest offset against one unit of up, is about 26.57 degrees.
        EXPECT_LE(angle, 26.57f);
        widest = std::max(widest, angle);
    }
    EXPECT_GT(widest, 10.0f); // spread over the cone, not all straight up
    EXPECT_EQ(spawner->launchedCount, 40);
}

TEST_F(BRVPhysicsSpawnerTest, AMadeInstanceStartsAtTheSpawnerAndGoesAfterItsDelay) {
    spawner->transform().setPosition({1.0f, 2.0f, 3.0f});
    spawner->autoDestroyDelay = 2.0f;
    spawner->Trigger();
    ASSERT_EQ(bodies(), 1);
    eng::Rigidbody* b = eng::FindObjectOfType<eng::Rigidbody>();
    EXPECT_NEAR(glm::distance(b->transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_EQ(b->transform().parent(), &dynamicRoot->transform()) << "hung under the spawned-object root";
    // The two waits end at 1.9 and 2.1 seconds, one on each side of the delay of 2.
    h.seconds(1.9f);
    EXPECT_EQ(bodies(), 1);
    h.seconds(0.2f);
    EXPECT_EQ(bodies(), 0);
}

TEST_F(BRVPhysicsSpawnerTest, WithNoDelayInstancesStay) {
    // A delay of zero means that the copy is not removed, not that it is removed at once.
    spawner->autoDestroyDelay = 0.0f;
    spawner->Trigger();
    h.seconds(8.0f);
    EXPECT_EQ(bodies(), 1);
}

TEST_F(BRVPhysicsSpawnerTest, AnEmptyPoolLogsMissingInstanceAndLaunchesNothing) {
    auto* poolGo = eng::GameObject::Create("DebrisPool");
    auto* pool = poolGo->AddComponent<TemplatePoolComponent>();
    pool->sceneObjectTemplate = kDebris;
    // With a single copy in the pool, a second launch before the first one returns finds nothing
    // to throw. That launch must log and leave launchedCount as it was, without making a new copy
    // instead.
    pool->capacity = 1;
    spawner->objectPool = eng::Ref<TemplatePoolComponent>(pool);
    spawner->autoDestroyDelay = 1.0f;
    spawner->Trigger();
    EXPECT_EQ(spawner->launchedCount, 1);
    spawner->Trigger();
    EXPECT_EQ(spawner->launchedCount, 1);
    EXPECT_EQ(testing_support::countLogged("Missing instance"), 1);
    // The pooled copy goes back after its delay and can be thrown again.
    h.seconds(1.1f);
    spawner->Trigger();
    EXPECT_EQ(spawner->launchedCount, 2);
    // Still one message: the third launch found the returned copy.
    EXPECT_EQ(testing_support::countLogged("Missing instance"), 1);
}

TEST_F(BRVPhysicsSpawnerTest, APooledInstanceLosesItsOldVelocity) {
    auto* pool = eng::GameObject::Create("DebrisPool")->AddComponent<TemplatePoolComponent>();
    pool->sceneObjectTemplate = kDebris;
    pool->capacity = 1;
    spawner->objectPool = eng::Ref<TemplatePoolComponent>(pool);
    spawner->autoDestroyDelay = 0.5f;
    spawner->minSpawnRadius = spawner->spawnRadius = 0.0f; // straight up: exactly power squared
    spawner->Trigger();
    // Waits past the delay of 0.5, so the only copy is back in the pool and the next launch has to
    // reuse it.
    h.seconds(0.6f);
    spawner->Trigger();
    h.frame();
    eng::Rigidbody* b = eng::FindObjectOfType<eng::Rigidbody>();
    ASSERT_NE(b, nullptr);
    // An impulse adds to the velocity a body already has. If the old one were kept, this would
    // read about 125000.
    EXPECT_NEAR(b->velocity().y, 62500.0f, 1.0f);
}

TEST_F(BRVPhysicsSpawnerTest, WithoutCollideSpawnedTheLayerStopsCollidingWithItself) {
    // The checks below mean nothing if the layer is already ignored, so the test stops here in
    // that case.
    ASSERT_FALSE(eng::physics::GetIgnoreLayerCollision(kDebrisLayer, kDebrisLayer));
    spawner->collideSpawned = true;
    spawner->Trigger();
    EXPECT_FALSE(eng::physics::GetIgnoreLayerCollision(kDebrisLayer, kDebrisLayer));
    spawner->collideSpawned = false;
    spawner->Trigger();
    EXPECT_TRUE(eng::physics::GetIgnoreLayerCollision(kDebrisLayer, kDebrisLayer));
    // Just the pair of the layer with itself is switched off; debris still collides with layer 0.
    EXPECT_FALSE(eng::physics::GetIgnoreLayerCollision(kDebrisLayer, 0));
}

TEST_F(BRVPhysicsSpawnerTest, BurstCyclesFireRepeatPlusOneBursts) {
    struct Row {
        int repeat;
        float interval;
        int atStart, afterOne, afterTwo, atEnd, uses;
    };
    // With repeat 2 the bursts come at the start, after one second and after two, giving 3, 6 and
    // 9 launches, then no more. With -1 the cycle throws nothing by itself, although CanUse
    // accepts that value.
    const Row rows[] = {{0, 1.0f, 3, 3, 3, 3, 1}, {2, 1.0f, 3, 6, 9, 9, 3}, {-1, 1.0f, 0, 0, 0, 0, 0}};
    for (const Row& r : rows) {
        // Spawners from earlier rows stay in the scene, which does no harm because the checks read
        // each spawner's own counters.
        auto* s = eng::GameObject::Create("BurstSpawner")->AddComponent<BRVPhysicsSpawner>();
        s->objectTemplate = kDebris;
        s->spawnInterval = 0.0f;
        s->autoDestroyDelay = 0.0f;
        s->spawnBurst = BRVPhysicsSpawnerBurst{.count = 3, .repeat = r.repeat, .interval = r.interval};
        h.frame();
        EXPECT_EQ(s->launchedCount, r.atStart) << r.repeat;
        h.seconds(1.05f);
        EXPECT_EQ(s->launchedCount, r.afterOne) << r.repeat;
        h.seconds(1.0f);
        EXPECT_EQ(s->launchedCount, r.afterTwo) << r.repeat;
        h.seconds(3.0f);
        EXPECT_EQ(s->launchedCount, r.atEnd) << r.repeat;
        EXPECT_EQ(s->spawnBurst->useCount, r.uses) << r.repeat;
    }
}

TEST_F(BRVPhysicsSpawnerTest, SpawnBurstFromCodeThrowsTheCountInOneFrameAndKeepsUseCount) {
    spawner->spawnBurst = BRVPhysicsSpawnerBurst{.count = 5, .repeat = -1, .useCount = 2};
    // The repeat of -1 keeps the automatic cycle from firing during the frame, so the five bodies
    // counted below come from the direct call.
    h.frame();
    spawner->SpawnBurst();
    EXPECT_EQ(bodies(), 5);
    EXPECT_EQ(spawner->spawnBurst->useCount, 2);
}

TEST_F(BRVPhysicsSpawnerTest, NoIntervalAndNoBurstFiresOnlyOnDemand) {
    h.seconds(5.0f);
    EXPECT_EQ(spawner->launchedCount, 0);
    // The method is found by its name in a string, which the compiler cannot check; renaming it
    // would break such callers at run time.
    spawner->gameObject().SendMessage("Trigger");
    EXPECT_EQ(spawner->launchedCount, 1);
}

TEST_F(BRVPhysicsSpawnerTest, TheIntervalCycleStartsOneIntervalAfterTheStartDelay) {
    auto* s = eng::GameObject::Create("IntervalSpawner")->AddComponent<BRVPhysicsSpawner>();
    s->objectTemplate = kDebris;
    s->spawnInterval = 1.0f;
    s->startDelay = 2.0f;
    s->autoDestroyDelay = 0.0f;
    // Launches fall due at 2 + 1 = 3 seconds, then at 4 and 5. The waits end at 2.9, 3.1 and 5.1
    // seconds, so the counts are 0, 1 and 3.
    h.seconds(2.9f);
    EXPECT_EQ(s->launchedCount, 0);
    h.seconds(0.2f);
    EXPECT_EQ(s->launchedCount, 1);
    h.seconds(2.0f);
    EXPECT_EQ(s->launchedCount, 3);
    // The wait already running still ends in a launch, which makes 4; the zero interval is seen
    // after that.
    s->spawnInterval = 0.0f; // the cycle ends at its next wait
    h.seconds(3.0f);
    EXPECT_EQ(s->launchedCount, 4);
}

TEST_F(BRVPhysicsSpawnerTest, AClusterTriggersByIndexAllOrOneAtRandom) {
    auto* cluster = eng::GameObject::Create("Cluster")->AddComponent<BRVPhysicsSpawnerCluster>();
    EXPECT_FALSE(cluster->HasSpawners());
    cluster->Trigger(); // nothing to trigger
    BRVPhysicsSpawner* s[3];
    for (auto*& one : s) {
        one = eng::GameObject::Create("ClusterSpawner")->AddComponent<BRVPhysicsSpawner>();
        one->objectTemplate = kDebris;
        one->spawnInterval = 0.0f;
        cluster->spawners.emplace_back(one);
    }
    EXPECT_TRUE(cluster->HasSpawners());
    cluster->Trigger(1);
    // 3 is one past the last index and -1 is before the first; both are ignored, so the sum stays
    // at 1.
    cluster->Trigger(3);
    cluster->Trigger(-1);
    EXPECT_EQ(s[0]->launchedCount + s[1]->launchedCount + s[2]->launchedCount, 1);
    EXPECT_EQ(s[1]->launchedCount, 1);
    cluster->TriggerAll();
    EXPECT_EQ(s[0]->launchedCount, 1);
    EXPECT_EQ(s[1]->launchedCount, 2);
    EXPECT_EQ(s[2]->launchedCount, 1);
    // A random choice among three gives about 20 launches each, well clear of the 10 asked for.
    // The total is the 1 by index, 3 from TriggerAll and these 60, which makes 64.
    for (int k = 0; k < 60; ++k)
        cluster->Trigger();
    for (auto* one : s)
        EXPECT_GT(one->launchedCount, 10); // each is chosen
    EXPECT_EQ(s[0]->launchedCount + s[1]->launchedCount + s[2]->launchedCount, 64);
}

TEST_F(BRVPhysicsSpawnerTest, AnAutoSpawningClusterFiresEveryIntervalUntilCleared) {
    auto* one = eng::GameObject::Create("ClusterSpawner")->AddComponent<BRVPhysicsSpawner>();
    one->objectTemplate = kDebris;
    one->spawnInterval = 0.0f;
    auto* cluster = eng::GameObject::Create("Cluster")->AddComponent<BRVPhysicsSpawnerCluster>();
    cluster->spawners.emplace_back(one);
    cluster->autoSpawn = true;
    h.frame();
    EXPECT_EQ(one->launchedCount, 1);
    // Two more launches within this time depend on the cluster's default interval, which the test
    // does not set.
    h.seconds(1.02f);
    EXPECT_EQ(one->launchedCount, 3);
    // Clearing the flag stops the very next launch, unlike a spawner's interval set to zero, which
    // lets one more through.
    cluster->autoSpawn = false;
    h.seconds(2.0f);
    EXPECT_EQ(one->launchedCount, 3);
}

} // namespace
