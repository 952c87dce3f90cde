// Routines: every wait on its clock, with time scale 0, nesting, and ending with their behaviour.
#include <gtest/gtest.h>

#include "eng/routine.hpp"
#include "eng/time.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {
struct Host : Behaviour {};

Host* host() { return GameObject::Create("host")->AddComponent<Host>(); }

// The awaiter is taken by value and moved into the wait, so the routine owns it. The counter is a
// reference and must stay alive for as long as the routine can still be resumed.
Routine waitThen(WaitAwaiter w, int& done) {
    co_await std::move(w);
    ++done;
}

// Frames until the routine ends (or -1 after `limit`).
int framesUntil(testing_support::Harness& h, int& done, int limit = 1000) {
    // The flag is read after each frame, so a routine that ends in the first frame gives 1.
    // Callers must pass a counter that is still 0, or the answer is 1 whatever the routine does.
    for (int f = 1; f <= limit; ++f) {
        h.frame();
        if (done) return f;
    }
    return -1;
}
} // namespace

TEST(Routines, EachWaitEndsOnItsClock) {
    struct Case {
        const char* name;
        // A factory, not a ready awaiter: the wait is made inside the loop, once that case's
        // harness is up and its time scale is set.
        std::function<WaitAwaiter()> wait;
        float timeScale;
        int frames; // frames after the start, at 50 frames a second
    };
    // At 0.02 s a frame, 0.1 s takes 5 frames. At half speed scaled time gains 0.01 s a frame, so
    // the same wait takes 10, while real seconds still take 5. At scale 0 scaled time stands still
    // and the result is -1.
    const std::vector<Case> cases = {
        {"next frame", [] { return nextFrame(); }, 1.0f, 1},
        {"scaled seconds", [] { return seconds(0.1f); }, 1.0f, 5},
        {"scaled seconds at half speed", [] { return seconds(0.1f); }, 0.5f, 10},
        {"real seconds at half speed", [] { return realSeconds(0.1f); }, 0.5f, 5},
        {"real seconds at time scale 0", [] { return realSeconds(0.1f); }, 0.0f, 5},
        {"end of frame", [] { return endOfFrame(); }, 1.0f, 1},
        {"fixed step", [] { return fixedStep(); }, 1.0f, 1},
        {"scaled seconds at time scale 0", [] { return seconds(0.1f); }, 0.0f, -1},
        {"fixed step at time scale 0", [] { return fixedStep(); }, 0.0f, -1},
    };
    for (const auto& c : cases) {
        testing_support::Harness h({.frameSeconds = 0.02f});
        time::setTimeScale(c.timeScale);
        int done = 0;
        startRoutine(*host(), waitThen(c.wait(), done));
        // No wait may finish inside startRoutine itself, not even the shortest; the counter can
        // rise from the first frame on.
        EXPECT_EQ(done, 0) << c.name;
        // The limit of 60 is well above the longest expected wait of 10 frames, so -1 means stuck
        // and not merely slow.
        EXPECT_EQ(framesUntil(h, done, 60), c.frames) << c.name;
    }
}

TEST(Routines, UntilAndAsyncWaitForTheirCondition) {
    testing_support::Harness h;
    bool flag = false;
    int done = 0;
    startRoutine(*host(), waitThen(until([&] { return flag; }), done));
    h.frames(5);
    EXPECT_EQ(done, 0);
    flag = true;
    h.frame();
    EXPECT_EQ(done, 1);

    auto op = std::make_shared<AsyncOperation>();
    int asyncDone = 0;
    startRoutine(*host(), waitThen(async(op), asyncDone));
    h.frames(3);
    EXPECT_EQ(asyncDone, 0);
    // The test plays the part of the loader by setting the flag on the operation it shares with
    // the routine. The routine goes on in the next frame.
    op->isDone = true;
    h.frame();
    EXPECT_EQ(asyncDone, 1);
}

TEST(Routines, NestedRoutineRunsAtOnceAndParentGoesOnWhenItEnds) {
    testing_support::Harness h;
    std::vector<std::string> steps;
    // A coroutine lambda reads its captures through the lambda object, so that object must outlive
    // the routine. Hence inner and outer are named locals and not temporaries.
    auto inner = [&]() -> Routine {
        steps.push_back("inner start");
        co_await nextFrame();
        steps.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        steps.push_back("outer start");
        co_await inner();
        steps.push_back("outer end");
    };
    auto hnd = startRoutine(*host(), outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start"}));
    // One frame covers both steps: inner ends, and outer goes on in that same frame without
    // waiting for another.
    h.frame();
    EXPECT_EQ(steps.back(), "outer end");
    EXPECT_FALSE(isRunning(hnd));
}

TEST(Routines, StopWhenOwnerIsDeactivatedOrDestroyedButNotWhenDisabled) {
    testing_support::Harness h;
    // Captures nothing and takes its counter as a parameter, which is kept in the coroutine frame.
    // The count rises once at the start and then once a frame.
    auto ticker = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await nextFrame();
        }
    };
    int a = 0, b = 0, c = 0;
    Host* ha = host();
    Host* hb = host();
    Host* hc = host();
    auto ra = startRoutine(*ha, ticker(a));
    auto rb = startRoutine(*hb, ticker(b));
    startRoutine(*hc, ticker(c));
    // Each counter now stands at 3: one from the start and two from the frames.
    h.frames(2);
    ha->gameObject().SetActive(false);
    Destroy(&hb->gameObject());
    hc->setEnabled(false);
    h.frames(3);
    // The deactivated owner's count stays at 3, while the disabled one below goes on for three
    // more frames to 6. Disabling a behaviour does not stop its routines.
    EXPECT_EQ(a, 3);
    EXPECT_FALSE(isRunning(ra));
    EXPECT_FALSE(isRunning(rb));
    EXPECT_EQ(c, 6);
    // A routine cannot start on an inactive object.
    EXPECT_FALSE(startRoutine(*ha, ticker(a)));
    EXPECT_TRUE(h.logged("is inactive"));
}

TEST(Routines, RoutineMayStopItselfAndStopByName) {
    testing_support::Harness h;
    Host* o = host();
    int n = 0;
    auto self = [&]() -> Routine {
        for (;;) {
            ++n;
            // The stop comes from inside the routine being stopped, while its body is still
            // executing, so its frame must not be freed under it. The count is 1 at the start and
            // 2 in the first frame; the other four frames add nothing.
            if (n == 2) stopAllRoutines(*o);
            co_await nextFrame();
        }
    };
    startRoutine(*o, self());
    h.frames(5);
    EXPECT_EQ(n, 2);
    int m = 0;
    auto named = [&]() -> Routine {
        for (;;) {
            ++m;
            co_await nextFrame();
        }
    };
    startRoutine(*o, named(), "blink");
    // A name that does not match must leave the routine running. The count goes from 1 at the
    // start to 2 in the next frame, and stays there once the right name is stopped.
    stopRoutine(*o, "other");
    h.frame();
    stopRoutine(*o, "blink");
    h.frames(3);
    EXPECT_EQ(m, 2);
    // Also covers the self-stopped routine from the first half, which must not linger in the
    // count.
    EXPECT_EQ(routineCount(), 0);
}

TEST(Routines, ManyRoutinesStartedInsideRoutinesAllRun) {
    testing_support::Harness h;
    Host* o = host();
    int ended = 0;
    auto leaf = [&]() -> Routine {
        co_await seconds(0.05f);
        ++ended;
    };
    // Starts routines while one is being resumed, so the engine's collection of routines grows in
    // the middle of its own pass. The first leaf starts within startRoutine and the twentieth in
    // frame 19, which leaves it 21 of the 40 frames to end.
    auto spawner = [&]() -> Routine {
        for (int i = 0; i < 20; ++i) {
            startRoutine(*o, leaf());
            co_await nextFrame();
        }
    };
    startRoutine(*o, spawner());
    h.frames(40);
    EXPECT_EQ(ended, 20);
}

TEST(Routines, ConditionHoldingSharedStateIsFreedOnce) {
    testing_support::Harness h;
    auto flag = std::make_shared<bool>(false);
    int done = 0;
    auto r = [](std::shared_ptr<bool> f, int& d) -> Routine {
        auto isSet = [f] { return *f; }; // owns a shared_ptr, so it is named first
        co_await until(isSet);
        // The condition is already true when this second wait begins, and the same callable is
        // handed over again, so a second awaiter has to manage its own share of the flag.
        co_await until(isSet);
        ++d;
    };
    startRoutine(*host(), r(flag, done));
    h.frames(3);
    *flag = true;
    h.frames(3);
    EXPECT_EQ(done, 1);
    // The parameter, the named lambda and the copies held by the waits must each let go exactly
    // once. A leaked copy would leave the count above 1.
    EXPECT_EQ(flag.use_count(), 1);
}
