// The swipe detector on the virtual clock: the distance and time limits, the comfort zone that decides
// between horizontal and vertical, a resting finger, and a detector without a receiver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/BRVSwipeControl.hpp"
#include "support/harness.hpp"

namespace {
struct Recorder : eng::Behaviour, IBRVSwipeControllable {
    std::vector<std::string> calls;
    BRVSwipeData last;
    void SwipeLeft(BRVSwipeData d) override { calls.push_back("left"), last = d; }
    void SwipeRight(BRVSwipeData d) override { calls.push_back("right"), last = d; }
    void SwipeDown(BRVSwipeData d) override { calls.push_back("down"), last = d; }
    void SwipeUp(BRVSwipeData d) override { calls.push_back("up"), last = d; }
};

struct Rig {
    testing_support::Harness h;
    Recorder* rec = eng::GameObject::Create("Receiver")->AddComponent<Recorder>();
    BRVSwipeControl* swipe = nullptr;
    explicit Rig(bool withReceiver = true) {
        auto* go = eng::GameObject::Create("Swipe");
        go->SetActive(false);
        swipe = go->AddComponent<BRVSwipeControl>();
        if (withReceiver) swipe->receiver = eng::Ref<eng::Behaviour>(rec);
        go->SetActive(true);
        h.frame();
    }
    // A mouse stroke from `from` by `by`, released after `frames` frames, passing `via` halfway.
    void mouse(glm::vec2 from, glm::vec2 by, int frames, glm::vec2 via = {-1.0f, -1.0f}) {
        eng::input::mouseMove(from);
        eng::input::mouseButton(0, true);
        h.frame();
        for (int i = 1; i < frames; ++i) {
            const glm::vec2 p = (i == frames / 2 && via.x >= 0.0f) ? via : from + by * (float(i) / frames);
            eng::input::mouseMove(p);
            h.frame();
        }
        eng::input::mouseMove(from + by);
        eng::input::mouseButton(0, false);
        h.frame();
    }
    // A finger stroke moved on every frame, or resting on the frame `rest`.
    void touch(glm::vec2 from, glm::vec2 by, int frames, int rest = -1) {
        eng::input::touchDown(0, from);
        h.frame();
        for (int i = 1; i < frames; ++i) {
            if (i != rest) eng::input::touchMove(0, from + by * (float(i) / frames));
            h.frame();
        }
        eng::input::touchUp(0, from + by);
        h.frames(2);
    }
};

const glm::vec2 kStart{500.0f, 800.0f};
} // namespace

TEST(BRVSwipeControl, DistanceAndTimeLimits) {
    struct Case {
        float px;
        int frames;
        float frameSeconds;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {41.0f, 114, 1.0f / 60.0f, {"right"}},                         // 41 px in 1.9 s
        {40.0f, 30, 1.0f / 60.0f, {}},                                 // not above the least distance
        {-41.0f, 30, 1.0f / 60.0f, {"left"}},  {100.0f, 8, 0.25f, {}}, // exactly 2.0 s: too slow
        {100.0f, 7, 0.25f, {"right"}},
    };
    for (const Case& c : cases) {
        Rig rig;
        eng::time::useVirtualClock(true, c.frameSeconds);
        rig.mouse(kStart, {c.px, 0.0f}, c.frames);
        EXPECT_EQ(rig.rec->calls, c.want) << c.px << " px in " << c.frames << " frames";
        if (!c.want.empty()) {
            EXPECT_NEAR(rig.rec->last.swipeDistance, std::abs(c.px), 1e-3f);
            EXPECT_NEAR(rig.rec->last.swipeTime, c.frames * c.frameSeconds, 1e-3f);
        }
    }
}

TEST(BRVSwipeControl, TheComfortZoneDecidesTheDirection) {
    struct Case {
        glm::vec2 by;
        glm::vec2 via; // a point the stroke passes halfway (relative to the start)
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {{30.0f, 120.0f}, {20.0f, 60.0f}, {"up"}},     // more than 40 up, within 40 across: vertical
        {{-10.0f, -90.0f}, {-5.0f, -45.0f}, {"down"}}, // screen y grows upwards
        {{45.0f, 45.0f}, {45.0f, 45.0f}, {}},          // strays more than 40 both ways: no swipe
        {{90.0f, 10.0f}, {60.0f, 41.0f}, {}},          // left the band and came back: not horizontal any more
        {{90.0f, 10.0f}, {60.0f, 30.0f}, {"right"}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.mouse(kStart, c.by, 20, kStart + c.via);
        EXPECT_EQ(rig.rec->calls, c.want) << c.by.x << "," << c.by.y;
    }
}

TEST(BRVSwipeControl, FingerSwipesAndAFingerThatRests) {
    {
        Rig rig;
        rig.touch(kStart, {-200.0f, 5.0f}, 10);
        EXPECT_EQ(rig.rec->calls, std::vector<std::string>{"left"});
        EXPECT_EQ(rig.rec->last.startPosition, kStart);
    }
    {
        Rig rig;
        rig.touch(kStart, {-200.0f, 5.0f}, 10, 5);
        EXPECT_TRUE(rig.rec->calls.empty()) << "a finger that rests for a frame ends the swipe";
    }
}

TEST(BRVSwipeControl, WithoutAReceiverNothingIsCalled) {
    Rig rig(false);
    rig.mouse(kStart, {200.0f, 0.0f}, 10);
    EXPECT_TRUE(rig.rec->calls.empty());
    EXPECT_NEAR(rig.swipe->mouseData.swipeDistance, 200.0f, 1e-3f) << "the stroke was still judged";
}
