/*
 * Drives the global time scale through linear ramps and a slow-motion profile, and reads the
 * result back from eng::time. The requests are static and share one running state, so a new
 * request first finishes the old one: its final scale is set, then its callback runs, then the new
 * ramp begins. Progress is measured in real time, since a ramp towards 0 would otherwise slow
 * itself down. The pause events hold a ramp until the countdown has completed. The last fixture
 * tests cover the per-frame decay factor of BRVPerformance.
 */
#include "framework/BRVTimeFlow.hpp"

#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVPerformance.hpp"
#include "framework/BRVTime.hpp"
#include "support/harness.hpp"

namespace {

class BRVTimeFlowTest : public ::testing::Test {
  protected:
    testing_support::Harness h;
};

TEST_F(BRVTimeFlowTest, ScaleTimeRampsLinearlyOnRealTime) {
    int calls = 0;
    BRVTimeFlow::ScaleTime(1.0f, 0.2f, std::nullopt, [&] { ++calls; });
    h.seconds(0.5f);
    // With no start value given, the ramp begins at the current scale of 1. Halfway it reads 1 +
    // (0.2 - 1) * 0.5 = 0.6.
    EXPECT_NEAR(eng::time::timeScale(), 0.6f, 0.02f);
    h.seconds(0.5f);
    h.frame();
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(BRVTimeFlow::IsTimeFlowUpdating());
}

TEST_F(BRVTimeFlowTest, SlowMotionProfile) {
    // The profile takes 0.5 s down to 0.1, holds for 2 s and takes 0.5 s back up, 3 s in all. The
    // checks fall at about 0.5, 2.4, 2.8 and 3.1 s.
    BRVTimeFlow::SlowMotion(0.5f, 2.0f, 0.1f);
    h.seconds(0.5f);
    h.frame();
    EXPECT_NEAR(eng::time::timeScale(), 0.1f, 0.001f);
    EXPECT_TRUE(BRVTimeFlow::IsTimeFlowUpdating());
    h.seconds(1.9f);
    EXPECT_NEAR(eng::time::timeScale(), 0.1f, 0.001f);
    h.seconds(0.35f);
    EXPECT_GT(eng::time::timeScale(), 0.1f);
    EXPECT_LT(eng::time::timeScale(), 1.0f);
    EXPECT_TRUE(BRVTimeFlow::IsTimeFlowUpdating());
    h.seconds(0.3f);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 1.0f);
    EXPECT_FALSE(BRVTimeFlow::IsTimeFlowUpdating());
}

TEST_F(BRVTimeFlowTest, ReplacedRampCompletesAtOnceBeforeTheNewOne) {
    int rampDone = 0, slowDone = 0;
    BRVTimeFlow::ScaleTime(1.0f, 0.0f, std::nullopt, [&] { ++rampDone; });
    h.seconds(0.3f);
    BRVTimeFlow::SlowMotion(0.2f, 0.2f, 0.5f, [&] { ++slowDone; });
    EXPECT_EQ(rampDone, 1); // completed at once: the game never stays frozen
    EXPECT_TRUE(BRVTimeFlow::IsTimeFlowUpdating());
    h.seconds(1.0f);
    EXPECT_EQ(rampDone, 1);
    EXPECT_EQ(slowDone, 1);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 1.0f);
}

TEST_F(BRVTimeFlowTest, CallbackStartingARequestDuringReplacementStillEnds) {
    int inner = 0;
    // The callback runs while its own ramp is being replaced and starts another one to scale 0.
    // That one must be finished too before the outer request takes over, or time would end up
    // frozen.
    BRVTimeFlow::ScaleTime(1.0f, 0.5f, std::nullopt,
                           [&] { BRVTimeFlow::ScaleTime(5.0f, 0.0f, std::nullopt, [&] { ++inner; }); });
    h.frames(2);
    BRVTimeFlow::ScaleTime(0.5f, 1.0f);
    EXPECT_EQ(inner, 1);
    h.seconds(0.6f);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 1.0f);
}

TEST_F(BRVTimeFlowTest, ReplacedRampSetsItsFinalScaleBeforeItsCallback) {
    float scaleInCallback = -1.0f;
    BRVTimeFlow::ScaleTime(1.0f, 0.0f, 1.0f, [&] { scaleInCallback = eng::time::timeScale(); });
    h.seconds(0.5f);
    BRVTimeFlow::ScaleTime(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(scaleInCallback, 0.0f);
    // The new ramp names no start value, so it picks up the 0 that the replaced ramp has just set.
    EXPECT_FLOAT_EQ(BRVTimeFlow::fromTime, 0.0f);
    h.seconds(1.1f);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 1.0f);
}

TEST_F(BRVTimeFlowTest, RampStandsStillWhileThePauseFlagIsSet) {
    BRVTimeFlow::ScaleTime(1.0f, 0.0f, 1.0f);
    h.seconds(0.25f);
    const float s = eng::time::timeScale();
    BRVGameEventManager::TriggerGamePaused();
    h.seconds(1.0f);
    EXPECT_NEAR(eng::time::timeScale(), s, 1e-5f);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    // About 0.75 s of the ramp was left when the pause began, so one more second is enough to
    // finish it.
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 0.0f);
}

TEST_F(BRVTimeFlowTest, PerformanceScaleDecaysByNPerSecond) {
    eng::GameObject::Create("Perf")->AddComponent<BRVPerformance>();
    h.frames(40);
    float q = 1.0f;
    for (int i = 0; i < 60; ++i) {
        h.frame();
        // Scale(0.5) gives the factor for one frame, about 0.9885 at 60 frames per second. Sixty
        // of them multiplied make 0.5 again, whatever the frame rate, as long as the measured
        // frame time is right.
        q *= BRVPerformance::Scale(0.5f);
    }
    EXPECT_NEAR(q, 0.5f, 0.001f);
    EXPECT_NEAR(BRVPerformance::FPS(), 60.0f, 0.01f);
}

TEST_F(BRVTimeFlowTest, PerformanceWithoutComponentKeepsTheFirstFrameTime) {
    h.frame();
    const float s = BRVPerformance::Scale(0.5f);
    h.frames(10);
    EXPECT_FLOAT_EQ(BRVPerformance::Scale(0.5f), s);
}

} // namespace

namespace {
TEST(BRVTimeFlowAutoPause, AutoPausedRampHoldsFromPausedToCountdownEnd) {
    testing_support::Harness h;
    // The last argument turns on auto-pause, which ties the ramp to the game events and not just
    // to the pause flag.
    BRVTimeFlow::ScaleTime(1.0f, 0.0f, 1.0f, nullptr, true);
    h.seconds(0.25f);
    BRVGameEventManager::TriggerGamePaused();
    BRVGameEventManager::TriggerGameUnpaused();
    BRVTime::IsPaused = false; // even with the flag cleared, the ramp waits for the countdown's end
    const float s = eng::time::timeScale();
    h.seconds(0.5f);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), s);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 0.0f);
}
} // namespace
