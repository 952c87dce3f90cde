// The menu volcano's loop: a stop waits for the end of the running cycle, or freezes at once when that
// end has passed; the animation's events reach the volcano and the trigger.
#include "game/world/ZMVolcanoTrigger.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "eng/animation.hpp"
#include "eng/time.hpp"
#include "game/world/ZMVolcano.hpp"
#include "scenes/SceneParts.hpp"
#include "support/harness.hpp"

namespace {

// The harness is the first member, so it is up before the constructor body creates any object. The
// object stays inactive until the clip, controller and volcano reference are in place, and one
// frame then passes, so each test starts with a running trigger.
struct Loop {
    testing_support::Harness h;
    ZMVolcanoTrigger* trigger = nullptr;
    eng::Animator* animator = nullptr;
    // Without events the clip still loops, but only direct calls to the trigger's methods mark a
    // cycle's start and end.
    explicit Loop(bool withEvents) {
        auto* go = eng::GameObject::Create("Volcano");
        go->SetActive(false);
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = "Erupt";
        clip->wrapMode = eng::WrapMode::Loop;
        clip->setLength(1.7f);
        if (withEvents) {
            clip->AddEvent({0.0f, "EruptAnimationStart", {}});
            clip->AddEvent({0.5f, "Erupt", {}});
            // The end event sits just inside the 1.7 s clip, so it fires before the loop wraps and
            // the next start event comes.
            clip->AddEvent({1.68f, "EruptAnimationEnd", {}});
        }
        animator = go->AddComponent<eng::Animator>();
        animator->setController(scene_parts::playing(clip));
        trigger = go->AddComponent<ZMVolcanoTrigger>();
        trigger->volcano = eng::Ref<ZMVolcano>(go->AddComponent<ZMVolcano>());
        // Any value but 1 would do: the first test's check for 1.0 then proves that the trigger
        // wrote the speed.
        animator->speed = 0.5f; // the trigger sets it going
        go->SetActive(true);
        h.frame();
    }
};

} // namespace

TEST(ZMVolcanoTrigger, ItSetsTheAnimationGoingAndRecordsEachCycleStart) {
    Loop l(true);
    EXPECT_FLOAT_EQ(l.animator->speed, 1.0f);
    EXPECT_GE(l.trigger->animationStartTime, 0.0f);
    l.h.seconds(1.75f);
    // The start time is overwritten on each cycle. At about 1.75 s one wrap has happened, so it
    // holds about 1.7 and no longer the first cycle's value.
    EXPECT_NEAR(l.trigger->animationStartTime, 1.7f, 0.05f) << "the second cycle began";
}

// Called some seconds after the cycle began: does the animation freeze at once, or at the cycle's end?
TEST(ZMVolcanoTrigger, AStopWaitsForTheCycleEndUnlessThatEndHasPassed) {
    struct Case {
        float intoCycle;
        bool freezesAtOnce;
    };
    // With a 1.7 s cycle, 1.0 s in leaves 0.7 s to play, so the speed stays up; 2.0 s in is past
    // the end, so no end event can be waited for.
    for (const Case c : {Case{1.0f, false}, Case{2.0f, true}}) {
        Loop l(false); // the cycle's events are driven by hand here
        l.trigger->EruptAnimationStart();
        const float began = eng::time::time();
        l.h.seconds(c.intoCycle);
        ASSERT_NEAR(eng::time::time() - began, c.intoCycle, 0.02f);
        l.trigger->StopErupting();
        EXPECT_TRUE(l.trigger->stopAnimation);
        EXPECT_EQ(l.animator->speed == 0.0f, c.freezesAtOnce) << c.intoCycle << " s into the cycle";
        // This is needed in the first case, where the pending stop takes effect only here. In the
        // second the speed is already zero and must stay so.
        l.trigger->EruptAnimationEnd();
        EXPECT_FLOAT_EQ(l.animator->speed, 0.0f) << "frozen at the cycle's end";
    }
}

// The unset start time of -1 enters the same sum as a real one: -1 + 1.7 = 0.7, so a stop at 0.5 s
// waits and one at 0.75 s freezes.
TEST(ZMVolcanoTrigger, AStopBeforeAnyCycleFreezesAtOnceFromSevenTenthsOfASecond) {
    for (const float at : {0.5f, 0.75f}) {
        Loop l(false);
        ASSERT_EQ(l.trigger->animationStartTime, -1.0f);
        // The fixture has already used a frame, so only the rest of the time up to the wanted
        // moment is added.
        l.h.seconds(at - eng::time::time());
        l.trigger->StopErupting();
        EXPECT_EQ(l.animator->speed == 0.0f, at >= 0.7f) << "stopped at " << at << " s";
    }
}

TEST(ZMVolcanoTrigger, ThroughTheAnimationTheLoopStopsAtTheEndOfItsCycleAndStaysStopped) {
    Loop l(true);
    l.h.seconds(0.4f);
    l.trigger->StopErupting();
    EXPECT_FLOAT_EQ(l.animator->speed, 1.0f);
    // 0.4 + 1.4 = 1.8 s, which is past the end event at 1.68 s.
    l.h.seconds(1.4f);
    EXPECT_FLOAT_EQ(l.animator->speed, 0.0f);
    const float frozenAt = l.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // Three seconds is longer than a whole cycle, so an animation still moving would show.
    l.h.seconds(3.0f);
    EXPECT_FLOAT_EQ(l.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, frozenAt);
    l.trigger->EruptAnimationStart();
    l.trigger->EruptAnimationEnd();
    EXPECT_FLOAT_EQ(l.animator->speed, 0.0f);
}

TEST(ZMVolcanoTrigger, ItNamesAMissingVolcano) {
    Loop l(false);
    l.trigger->volcano = {};
    std::vector<std::string> unset;
    l.trigger->UnsetReferences(unset);
    EXPECT_EQ(unset, std::vector<std::string>{"ZMVolcanoTrigger::volcano is unset"});
    l.trigger->Erupt(); // logged, no crash
    EXPECT_TRUE(l.h.logged("ZMVolcanoTrigger: no volcano to erupt"));
}
