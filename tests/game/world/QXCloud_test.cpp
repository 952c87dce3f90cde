/*
 * Checks the motion of clouds and of the rings that turn them. A cloud sways on a sine in x and a
 * cosine in z about the place it had when it started, with a random phase. A ring adds a fixed
 * turn on each frame, subject to the pause flag and the time scale. Both of those are global
 * state, so the ring test puts them back after each case.
 */
#include "game/world/QXCloud.hpp"

#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/BRVTime.hpp"
#include "game/world/QXCloudSystem.hpp"
#include "support/harness.hpp"

namespace {

TEST(QXCloud, DriftsRoundWhereItWasPlacedOnlyOnAxesWithARange) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Cloud");
    go->SetActive(false);
    // Must come before activation, because the cloud takes its position at start as the centre of
    // its drift.
    go->transform().setPosition({5.0f, 3.0f, -2.0f});
    auto* cloud = go->AddComponent<QXCloud>();
    cloud->movementRange = {2.0f, 0.0f, 1.0f};
    cloud->movementSpeed = 0.5f;
    go->SetActive(true);
    h.frame();
    EXPECT_EQ(cloud->startPosition, glm::vec3(5.0f, 3.0f, -2.0f));
    // The phase is random, so the test checks its range and then reads it back to work out the
    // expected path.
    EXPECT_GE(cloud->timeOffset, 0.0f);
    EXPECT_LE(cloud->timeOffset, 23456.0f);
    float minX = 99.0f, maxX = -99.0f;
    for (int i = 0; i < 60 * 14; ++i) { // 0.5 rad a second: a whole swing in 12.6 s
        h.frame();
        const glm::vec3 p = go->transform().position();
        // Uses the same float arithmetic as the cloud's path. Near 23456 neighbouring floats are
        // about 0.002 apart, so the tolerance cannot be much tighter.
        const float a = (eng::time::time() + cloud->timeOffset) * 0.5f;
        ASSERT_NEAR(p.x, 5.0f + std::sin(a) * 2.0f, 2e-3f);
        ASSERT_NEAR(p.z, -2.0f + std::cos(a) * 1.0f, 2e-3f);
        ASSERT_EQ(p.y, 3.0f) << "no range, no drift";
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_NEAR(minX, 3.0f, 0.01f);
    EXPECT_NEAR(maxX, 7.0f, 0.01f);
}

// One mix of settings and whether the ring should turn. Ignoring the time scale lets it turn at
// scale 0, but a pause stops it even then.
struct RingCase {
    bool ignoreTimeScale;
    float timeScale;
    bool paused;
    bool turns;
};

TEST(QXCloudSystem, TurnsOncePerFrameWhileTheGameRuns) {
    for (const RingCase& c : {RingCase{false, 1.0f, false, true}, RingCase{false, 0.0f, false, false},
                              RingCase{true, 0.0f, false, true}, RingCase{true, 1.0f, true, false},
                              RingCase{false, 0.25f, false, true}}) {
        testing_support::Harness h;
        auto* ring = eng::GameObject::Create("Ring")->AddComponent<QXCloudSystem>();
        ring->rotationPerSecond = {0.0f, 0.0f, 1.0f};
        ring->ignoreTimeScale = c.ignoreTimeScale;
        // Lets the ring start at normal speed before the case's settings apply and the first angle
        // is read.
        h.frame();
        eng::time::setTimeScale(c.timeScale);
        BRVTime::IsPaused = c.paused;
        const float before = ring->transform().localEulerAngles().z;
        // Ten frames at one degree make 10 degrees, at a time scale of 0.25 just as at 1.
        h.frames(10);
        const float turned = ring->transform().localEulerAngles().z - before;
        EXPECT_NEAR(turned, c.turns ? 10.0f : 0.0f, 1e-3f) << "one degree a frame, whatever the frame time";
        // Both values outlive the harness, so a leftover pause would stop the rings in later cases
        // and tests.
        BRVTime::IsPaused = false;
        eng::time::setTimeScale(1.0f);
    }
}

TEST(QXCloudSystem, SetRotationPerSecondReplacesTheTurn) {
    testing_support::Harness h;
    auto* ring = eng::GameObject::Create("Ring")->AddComponent<QXCloudSystem>();
    h.frame();
    ring->SetRotationPerSecond({0.0f, 2.0f, 0.0f});
    h.frames(5);
    // Five frames at 2 degrees about y.
    EXPECT_NEAR(ring->transform().localEulerAngles().y, 10.0f, 1e-3f);
}

} // namespace
