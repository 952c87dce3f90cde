/*
 * Checks a coroutine wait that counts real seconds, whatever the time scale or pause flag. A
 * component runs the wait as its routine and sets a flag afterwards, while the test steps frames
 * and counts them.
 */
#include "framework/RoutineUtil.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "eng/engine.hpp"
#include "eng/time.hpp"
#include "framework/BRVTime.hpp"

namespace {

class Waiter : public eng::Behaviour {
  public:
    int framesAfter = -1;
    bool done = false;
    // Suspends in the wait and is resumed by the engine's frames; done is set after the wait ends.
    eng::Routine Run(float s) {
        co_await RoutineUtil::WaitForRealSeconds(s);
        done = true;
    }
};

struct WaitCase {
    float timeScale;
    bool paused;
    // Lets GoogleTest print a readable case when one fails.
    friend std::ostream& operator<<(std::ostream& o, const WaitCase& c) {
        return o << "scale" << c.timeScale << (c.paused ? "_paused" : "");
    }
};

class WaitForRealSecondsTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitForRealSecondsTest, WaitsTheSameRealTime) {
    eng::init(eng::EngineConfig{});
    eng::time::setTimeScale(GetParam().timeScale);
    BRVTime::IsPaused = GetParam().paused;
    eng::stepFrame();
    auto* w = eng::GameObject::Create("W")->AddComponent<Waiter>();
    eng::startRoutine(*w, w->Run(0.5f));
    int frames = 0;
    // The limit of 100 turns a wait that never ends into a failed check, not a hanging test.
    while (!w->done && frames < 100) {
        eng::stepFrame();
        ++frames;
    }
    EXPECT_TRUE(w->done);
    // 0.5 s at 60 frames per second is 30 frames, with one frame of slack for rounding.
    EXPECT_NEAR(frames, 30, 1);
    eng::shutdown();
}

INSTANTIATE_TEST_SUITE_P(Clocks, WaitForRealSecondsTest,
                         ::testing::Values(WaitCase{1.0f, false}, WaitCase{0.0f, false}, WaitCase{1.0f, true},
                                           WaitCase{0.25f, true}));

TEST(WaitForRealSeconds, ZeroOrLessEndsAtOnce) {
    eng::init(eng::EngineConfig{});
    auto* w = eng::GameObject::Create("W")->AddComponent<Waiter>();
    eng::startRoutine(*w, w->Run(0.0f));
    // No frame has been stepped: the routine runs straight through when there is nothing to wait
    // for.
    EXPECT_TRUE(w->done);
    auto* w2 = eng::GameObject::Create("W2")->AddComponent<Waiter>();
    eng::startRoutine(*w2, w2->Run(-1.0f));
    EXPECT_TRUE(w2->done);
    eng::shutdown();
}

} // namespace
