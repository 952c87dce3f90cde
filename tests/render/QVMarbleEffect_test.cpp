/*
 * Tests two effects that alter what a mesh renderer shows: one advances a time value and hands it
 * to the material every frame, the other shifts a mesh's normals once at start and again on
 * request. Both need their mesh filter set before the first frame, when they pick up what they
 * work on.
 */
#include "render/QVMarbleEffect.hpp"

#include <gtest/gtest.h>

#include "eng/random.hpp"
#include "render/QVLowPoly.hpp"
#include "support/harness.hpp"

namespace {

TEST(QVMarbleEffect, TheTimeValueRunsAtSpeedAndFiveTimesThatInFastMode) {
    struct Row {
        float speed;
        bool fast;
        float perSecond;
    };
    const Row rows[] = {{1, false, 1}, {1, true, 5}, {0.5f, false, 0.5f}, {2, true, 10}};
    for (const Row& r : rows) {
        testing_support::Harness h;
        auto* go = eng::GameObject::Create("Marble");
        go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
        auto* renderer = go->AddComponent<eng::render::MeshRenderer>();
        auto* marble = go->AddComponent<QVMarbleEffect>();
        marble->speed = r.speed;
        marble->fastMode = r.fast;
        h.frame();
        // The baseline is taken after the first frame, so whatever start-up adds to t does not
        // count.
        const float t0 = marble->t;
        h.seconds(2.0f);
        // The tolerance grows with the rate: speed 2 in fast mode expects 20 after two seconds,
        // give or take 0.2.
        EXPECT_NEAR(marble->t - t0, 2.0f * r.perSecond, 0.02f * r.perSecond) << r.speed << r.fast;
        EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_TimeValue"), marble->t);
        EXPECT_EQ(marble->material, renderer->material());
    }
}

TEST(QVLowPoly, TheNormalsGetSmallOffsetsOnceAndAgainOnDemand) {
    testing_support::Harness h;
    eng::random::seed(77);
    auto shared = eng::render::makeQuadMesh();
    const auto before = shared->normals();
    ASSERT_FALSE(before.empty());
    auto* go = eng::GameObject::Create("LowPoly");
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(shared);
    auto* low = go->AddComponent<QVLowPoly>();
    low->range = 0.1f;
    h.frame();
    ASSERT_NE(low->mesh, nullptr);
    // The offsets go into the component's own copy; writing to the shared mesh would change every
    // object that uses it.
    EXPECT_EQ(shared->normals(), before); // the shared mesh stays smooth
    EXPECT_EQ(low->originalNormals, before);
    const auto once = low->mesh->normals();
    ASSERT_EQ(once.size(), before.size());
    bool moved = false;
    for (std::size_t i = 0; i < once.size(); ++i) {
        const glm::vec3 d = once[i] - before[i];
        // The limit holds for each axis separately, so the whole offset may be longer than range,
        // up to about 0.17 here.
        EXPECT_LE(std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}), 0.1f + 1e-6f);
        moved = moved || glm::length(d) > 1e-4f;
    }
    EXPECT_TRUE(moved);
    h.frames(10);
    // Exact equality is meant: a single new random offset in those ten frames would show.
    EXPECT_EQ(low->mesh->normals(), once); // nothing per frame
    low->UpdateNormals();
    EXPECT_NE(low->mesh->normals(), once);
    EXPECT_EQ(low->newNormals, low->mesh->normals());
}

TEST(QVLowPoly, WithoutAMeshItLogsAndStaysIdle) {
    testing_support::Harness h;
    auto* low = eng::GameObject::Create("LowPoly")->AddComponent<QVLowPoly>();
    h.frame();
    EXPECT_TRUE(h.logged("QVLowPoly - no mesh"));
    // Calling it with no mesh must do nothing, since callers may ask for new normals at any time.
    low->UpdateNormals();
    EXPECT_EQ(low->mesh, nullptr);
}

} // namespace
