/*
 * Checks countdown timers that a manager object ticks once per frame. Creating the first timer
 * also creates the manager, which keeps a list of timers and listens to the game's pause events. A
 * tick runs the update callback and, at full progress, the completion callback, and either may
 * create or reuse timers while the list is being walked. Callers share ownership of a timer: a
 * stopped one stays listed while somebody holds it, whereas a completed one leaves. The final
 * tests cover BRVProgressTimer, which is started and stopped by hand or run on a host component.
 */
#include "framework/BRVTimer.hpp"

#include <gtest/gtest.h>

#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVProgressTimer.hpp"
#include "framework/BRVTime.hpp"
#include "framework/BRVTimerManager.hpp"
#include "support/harness.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class BRVTimerTest : public ::testing::Test {
  protected:
    testing_support::Harness h;
};

TEST_F(BRVTimerTest, FirstTimerCreatesTheManagerAndWarnsOnce) {
    auto a = BRVTimer::Create(1.0f);
    auto b = BRVTimer::Create(1.0f);
    // Two timers are made but one warning is logged, because the second finds the manager that the
    // first brought into being.
    EXPECT_EQ(testing_support::countLogged(
                  "An instance of BRVTimerManager is needed in the scene, but there is none."),
              1);
    ASSERT_NE(eng::FindGameObject("BRVTimerManager"), nullptr);
    EXPECT_EQ(BRVTimerManager::Instance()->TimerCount(), 2);
}

TEST_F(BRVTimerTest, UpdateRunsOnTheCompletingTickBeforeCompletion) {
    std::vector<std::string> calls;
    auto t = BRVTimer::Create(
        0.5f, [&](BRVTimer&) { calls.push_back("complete"); },
        [&](BRVTimer& x) { calls.push_back("update " + std::to_string(x.progress)); });
    h.seconds(0.5f);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.back(), "complete");
    // std::to_string prints six decimals, so this text demands a progress of 1 on the last update,
    // not the slight overshoot a frame step could give.
    EXPECT_EQ(calls[calls.size() - 2], "update 1.000000");
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsRunning());
    h.frame();
    EXPECT_EQ(BRVTimerManager::Instance()->TimerCount(), 0);
}

TEST_F(BRVTimerTest, CompletesAfterItsDurationOfRealTimeWhateverTheTimeScale) {
    // Scaled time now stands still, so a timer that used it would never finish.
    eng::time::setTimeScale(0.0f);
    int done = 0;
    auto t = BRVTimer::Create(1.0f, [&](BRVTimer&) { ++done; });
    // 59 frames are about 0.983 s and 61 are about 1.017 s. The checks sit on both sides of frame
    // 60, where rounding could tip the result either way.
    h.frames(59);
    EXPECT_EQ(done, 0);
    h.frames(2);
    EXPECT_EQ(done, 1);
}

TEST_F(BRVTimerTest, ReuseWhileRunningKeepsOneEntryAndRestarts) {
    int done = 0;
    BRVTimerPtr t;
    BRVTimer::Reuse(t, 1.0f, [&](BRVTimer&) { ++done; });
    h.seconds(0.5f);
    BRVTimer::Reuse(t, 1.0f, [&](BRVTimer&) { ++done; });
    EXPECT_EQ(BRVTimerManager::Instance()->TimerCount(), 1);
    // This is 1.4 s after the first start but 0.9 s after the restart, so the old deadline must be
    // gone. The next 0.2 s brings it to 1.1 s.
    h.seconds(0.9f);
    EXPECT_EQ(done, 0);
    h.seconds(0.2f);
    EXPECT_EQ(done, 1);
}

TEST_F(BRVTimerTest, ReuseAfterInvalidateKeepsOneEntry) {
    BRVTimerPtr t;
    BRVTimer::Reuse(t, 1.0f);
    h.frames(3);
    // The invalidated timer is still held by t and hence still listed. Reuse has to recognise that
    // entry, or the timer would be ticked twice per frame.
    t->Invalidate();
    BRVTimer::Reuse(t, 0.1f);
    EXPECT_EQ(BRVTimerManager::Instance()->TimerCount(), 1);
    EXPECT_TRUE(t->IsRunning());
}

TEST_F(BRVTimerTest, CompletionThatReusesItsOwnTimerKeepsItRegistered) {
    int done = 0;
    BRVTimerPtr t;
    // The lambda captures the std::function by reference so that it can pass itself on. The first
    // two completions restart t from inside its own callback, so the manager must look at the
    // timer's state after the callback before dropping it. The third lets it end, after about 0.75
    // s.
    std::function<void(BRVTimer&)> again = [&](BRVTimer&) {
        if (++done < 3) BRVTimer::Reuse(t, 0.25f, again);
    };
    BRVTimer::Reuse(t, 0.25f, again);
    h.seconds(1.0f);
    EXPECT_EQ(done, 3);
    h.frame();
    EXPECT_EQ(BRVTimerManager::Instance()->TimerCount(), 0);
}

TEST_F(BRVTimerTest, InvalidateFreezesWithoutCompletion) {
    int done = 0;
    auto t = BRVTimer::Create(1.0f, [&](BRVTimer&) { ++done; });
    h.seconds(0.5f);
    t->Invalidate();
    // Progress is read after the stop and compared a second later: it must stay where it was and
    // not follow the clock.
    const float p = t->Progress();
    h.seconds(1.0f);
    EXPECT_FALSE(t->IsRunning());
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(t->Progress(), p);
    EXPECT_EQ(BRVTimerManager::Instance()->TimerCount(), 1);
}

TEST_F(BRVTimerTest, AStoppedTimerThatNobodyHoldsLeavesTheList) {
    // A sky flash stops its colour change and lets go of it, over and over: the list must not grow.
    for (int i = 0; i < 50; ++i) {
        // Five seconds is far longer than the 50 frames of the loop, so none of these timers can
        // leave by completing. They go because they are stopped and t, the last outside holder, is
        // out of scope.
        auto t = BRVTimer::Create(5.0f);
        h.frame();
        t->Invalidate();
    }
    auto held = BRVTimer::Create(5.0f);
    h.frame();
    held->Invalidate();
    h.frame();
    EXPECT_EQ(BRVTimerManager::Instance()->TimerCount(), 1) << "only the invalidated timer still held stays";
    // This is why a held timer keeps its entry: its holder can start it again.
    BRVTimer::Reuse(held, 0.1f);
    EXPECT_TRUE(held->IsRunning());
}

TEST_F(BRVTimerTest, SecondTimerStillTickedWhenTheFirstCompletes) {
    // A zero duration completes on the first tick. Taking this timer out must not make the walk
    // skip its neighbour, which is why b is expected to have one tick in that same frame.
    auto a = BRVTimer::Create(0.0f);
    int ticksB = 0;
    auto b = BRVTimer::Create(5.0f, nullptr, [&](BRVTimer&) { ++ticksB; });
    h.frame();
    EXPECT_TRUE(a->IsComplete());
    EXPECT_EQ(ticksB, 1);
    EXPECT_EQ(BRVTimerManager::Instance()->TimerCount(), 1);
}

TEST_F(BRVTimerTest, TimerMadeInACallbackIsTickedInTheSameFrame) {
    BRVTimerPtr inner;
    int innerTicks = 0;
    auto outer = BRVTimer::Create(
        0.0f, [&](BRVTimer&) { inner = BRVTimer::Create(1.0f, nullptr, [&](BRVTimer&) { ++innerTicks; }); });
    h.frame();
    EXPECT_EQ(innerTicks, 1);
}

TEST_F(BRVTimerTest, GamePauseHoldsTimersUntilCountdownCompletes) {
    auto ordinary = BRVTimer::Create(2.0f);
    // The fifth argument selects real time over pause-aware time. It does not exempt a timer that
    // already exists from the pause, since the manager stops those as a group.
    auto always = BRVTimer::Create(2.0f, nullptr, nullptr, false, true);
    h.seconds(0.5f);
    BRVGameEventManager::TriggerGamePaused();
    auto during = BRVTimer::Create(2.0f, nullptr, nullptr, false, true);
    auto duringOrdinary = BRVTimer::Create(2.0f);
    const float o = ordinary->Runtime(), a = always->Runtime();
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(ordinary->Runtime(), o);
    EXPECT_FLOAT_EQ(always->Runtime(), a);
    EXPECT_NEAR(during->Runtime(), 1.0f, 0.02f);      // made during the pause: real time
    EXPECT_FLOAT_EQ(duringOrdinary->Runtime(), 0.0f); // pause-aware time reads 0
    // Unpausing just begins the countdown, and the timers stay held until its completion is
    // announced.
    BRVGameEventManager::TriggerGameUnpaused();
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(ordinary->Runtime(), o);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    h.seconds(0.5f);
    // The pause leaves no gap in the runtime: it goes on from the value frozen at the start of the
    // pause.
    EXPECT_NEAR(ordinary->Runtime(), o + 0.5f, 0.02f);
    EXPECT_NEAR(always->Runtime(), a + 0.5f, 0.02f);
}

TEST_F(BRVTimerTest, RestartEndsThePauseForEveryTimer) {
    auto held = BRVTimer::Create(2.0f);
    // This one has auto-pause and so is paused by its own listener as well as by the manager. A
    // restart has to undo both, and does so without any countdown.
    auto own = BRVTimer::Create(2.0f, nullptr, nullptr, true);
    h.frame();
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_TRUE(held->IsPaused());
    EXPECT_TRUE(own->IsPaused());
    BRVGameEventManager::TriggerGameRestart();
    EXPECT_FALSE(held->IsPaused());
    EXPECT_FALSE(own->IsPaused());
    const float r = held->Runtime();
    h.frames(6);
    EXPECT_GT(held->Runtime(), r);
}

TEST_F(BRVTimerTest, AutoPauseTimerPausesItself) {
    auto t = BRVTimer::Create(2.0f, nullptr, nullptr, true);
    EXPECT_TRUE(t->IsAutoPauseEnabled());
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_TRUE(t->IsPaused());
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    EXPECT_FALSE(t->IsPaused());
    // Auto-pause is an argument of the start, not a lasting property, so a reset that leaves it
    // out switches it off.
    t->Reset(1.0f); // no auto-pause: turned off
    EXPECT_FALSE(t->IsAutoPauseEnabled());
    BRVTimerManager::Instance()->SetAllTimersPaused(false);
}

TEST_F(BRVTimerTest, DroppedTimerUnsubscribesItsAutoPause) {
    // Counted before any timer exists and so before the manager has added its own listener, which
    // accounts for the + 1 below.
    const auto before = BRVGameEventManager::GamePaused.size();
    {
        auto t = BRVTimer::Create(0.0f, nullptr, nullptr, true);
        // The zero-length timer completes and leaves the manager's list here. The end of the scope
        // then drops the last reference, and with it the timer's subscription.
        h.frames(2);
    }
    EXPECT_EQ(BRVGameEventManager::GamePaused.size(), before + 1); // the manager's own listener
    BRVGameEventManager::TriggerGamePaused();                      // no dangling listener
}

TEST_F(BRVTimerTest, RemoveAllTimersStopsEverything) {
    int done = 0;
    auto t = BRVTimer::Create(0.1f, [&](BRVTimer&) { ++done; });
    BRVTimerManager::RemoveAllTimers();
    h.seconds(0.5f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t->IsRunning());
    EXPECT_EQ(BRVTimerManager::Instance()->TimerCount(), 0);
}

// An empty component, used as the owner of a timer and as the host on which a progress timer runs.
class Owner : public eng::Behaviour {};

TEST_F(BRVTimerTest, OwnedTimerStopsSilentlyWhenItsOwnerIsDestroyed) {
    auto* go = eng::GameObject::Create("Owner");
    auto* owner = go->AddComponent<Owner>();
    int calls = 0;
    auto t = BRVTimer::Create(
        1.0f, [&](BRVTimer&) { ++calls; }, [&](BRVTimer&) { ++calls; }, std::nullopt, false, owner);
    h.frame();
    EXPECT_EQ(calls, 1);
    eng::Destroy(go);
    h.frame(); // the owner is torn down at the end of this frame
    // Teardown comes at the end of the frame, so the timer still gets one update in it. Afterwards
    // neither callback may run, though the full second passes, since they could refer to the
    // destroyed owner.
    EXPECT_EQ(calls, 2);
    h.seconds(2.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(BRVTimerManager::Instance()->TimerCount(), 0);
}

TEST_F(BRVTimerTest, ToStringFormat) {
    auto t = BRVTimer::Create(2.0f);
    // Whole numbers appear without decimals and the flag as a capitalised word. The match is
    // exact, including the space after the opening bracket.
    EXPECT_EQ(t->ToString(), "BRVTimer[ Duration:2, Progress:0 IsAutoPauseEnabled:False]");
}

TEST_F(BRVTimerTest, ProgressTimerReadsZeroBeforeStartAndKeepsTheStop) {
    BRVProgressTimer p(2.0f);
    EXPECT_FLOAT_EQ(p.Progress01(), 0.0f);
    p.Start();
    h.seconds(1.0f);
    EXPECT_NEAR(p.Progress01(), 0.5f, 0.01f);
    p.Stop();
    h.seconds(1.0f);
    // Progress keeps the value it had at the stop, and stopping halfway does not count as
    // completing.
    EXPECT_NEAR(p.Progress01(), 0.5f, 0.01f);
    EXPECT_FALSE(p.DidComplete());
}

TEST_F(BRVTimerTest, ProgressTimerRunReportsProgressAndCompletes) {
    auto* host = eng::GameObject::Create("Host")->AddComponent<Owner>();
    BRVProgressTimer p(0.5f, false);
    // Starts outside the range 0 to 1, so the final value must have come from the progress
    // callback.
    float last = -1.0f;
    int done = 0;
    p.Run(
        *host, [&](float v) { last = v; }, false, 0.0f, [&] { ++done; });
    h.seconds(0.6f);
    EXPECT_FLOAT_EQ(last, 1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(p.DidComplete());
}

} // namespace
