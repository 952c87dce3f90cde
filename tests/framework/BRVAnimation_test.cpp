/*
 * Drives the animation helpers frame by frame and checks what they do to other objects. The
 * component animator sends its curve value as a message, which a small sink component collects.
 * The animation controller works through the speed of the Animator beside it and reacts to the
 * global pause events. The remaining tests cover values that follow a transform, typed
 * interpolation, tracking with an offset and a helper called by message name.
 */
#include "framework/BRVAnimation.hpp"

#include <gtest/gtest.h>

#include "framework/BRVGameEventManager.hpp"
#include "support/harness.hpp"

namespace {

// Stands in for a component under animation: it keeps the values it is sent, in order.
class ProgressSink : public eng::Behaviour {
  public:
    std::vector<float> values;
    void SetProgress(float v) { values.push_back(v); }
    const eng::MessageTable& messageTable() const override {
        // Built on the base class's table, so messages the base handles still reach this
        // component. As a static it is built once, on the first call.
        static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                             {
                                                 {"SetProgress", &ProgressSink::SetProgress},
                                             });
        return table;
    }
};

// A flat curve makes each value 0.5, so the count and the values can be checked without depending
// on frame times. The run lasts 0.5 s and the test 0.6 s, enough for the completion to come, once.
TEST(BRVComponentAnimator, FlatCurveSendsItsValueEveryUpdateAndAtTheEnd) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Anim");
    auto* sink = go->AddComponent<ProgressSink>();
    auto* anim = go->AddComponent<BRVComponentAnimator>();
    anim->duration = 0.5f;
    anim->animationCurve = eng::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    int done = 0;
    anim->Run([&] { ++done; });
    h.seconds(0.6f);
    EXPECT_EQ(done, 1);
    ASSERT_GE(sink->values.size(), 30u);
    for (float v : sink->values)
        EXPECT_FLOAT_EQ(v, 0.5f);
}

// The controller holds its animator at speed 0 until it is told to run. A game pause sets the
// speed to 0, and either the end of the countdown or a restart sets it back to 1.
TEST(BRVAnimationController, PausedUntilPlayAndFollowsTheGamePause) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Ctl");
    auto* animator = go->AddComponent<eng::Animator>();
    auto* ctl = go->AddComponent<BRVAnimationController>();
    h.frame();
    EXPECT_FLOAT_EQ(animator->speed, 0.0f);
    ctl->Unpause();
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    ctl->Pause();
    BRVGameEventManager::TriggerGamePaused();
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    EXPECT_FLOAT_EQ(animator->speed, 1.0f); // paused before the pause, running after the countdown
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_FLOAT_EQ(animator->speed, 0.0f);
    BRVGameEventManager::TriggerGameRestart(); // a restart ends the pause too
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    // An unknown state number is logged and leaves the primary state name empty.
    ctl->Play(3, 0.0f);
    EXPECT_TRUE(h.logged("no animation state 3"));
    EXPECT_EQ(ctl->PrimaryAnimationState(), "");
}

// While the target exists the value follows it to (4, 5, 6). After it is destroyed the value falls
// back to (1, 2, 3), the position at construction, not the last one seen.
TEST(LiveVector, FollowsUntilTheTransformIsGone) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Target");
    go->transform().localPosition = {1, 2, 3};
    LiveVector v(&go->transform(), false);
    EXPECT_TRUE(v.IsLive());
    EXPECT_EQ(v.TargetName, "Transform:Target");
    go->transform().localPosition = {4, 5, 6};
    EXPECT_EQ(v.Vector3(), glm::vec3(4, 5, 6));
    eng::Destroy(go);
    // The check comes a frame after Destroy, once the object is really gone.
    h.frame();
    EXPECT_TRUE(v.IsInvalid());
    EXPECT_EQ(v.Vector3(), glm::vec3(1, 2, 3));
    EXPECT_EQ(v.Vector2(), glm::vec2(1, 2));
    LiveVector fixed(glm::vec3(1, 0, 0));
    EXPECT_FALSE(fixed.IsLive());
    EXPECT_EQ(fixed.TargetName, "Vector3:(1.0, 0.0, 0.0)");
}

// Vectors and colours are blended, with the progress held between 0 and 1: 2.0 gives the end value
// and -1.0 the start value.
TEST(AnimationProperty, TypedInterpolationClamped) {
    AnimationProperty_Vector3 p({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(p.GetValue(0.5f), glm::vec3(1, 2, 3));
    EXPECT_EQ(p.GetValue(2.0f), glm::vec3(2, 4, 6));
    AnimationProperty_Color c({0, 0, 0, 0}, {1, 1, 1, 1});
    EXPECT_EQ(c.GetValue(-1.0f), glm::vec4(0));
    AnimationProperty<int> generic(3, 9);
    // The generic form has no blending for its type, so 0.7 of the way from 3 to 9 still gives the
    // start value 3.
    EXPECT_EQ(generic.GetValue(0.7f), 3);
    AnimationProperty_Quaternion q(glm::quat(1, 0, 0, 0),
                                   glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Halfway between two rotations the result must still have length 1, or it would no longer be
    // a pure rotation.
    EXPECT_NEAR(glm::length(q.GetValue(0.5f)), 1.0f, 1e-5f);
}

TEST(BRVSimpleTrack, KeepsItsOffset) {
    testing_support::Harness h;
    auto* target = eng::GameObject::Create("T");
    auto* follower = eng::GameObject::Create("F");
    follower->transform().localPosition = {0, 1, 0};
    // Inactive while the component is added and its target set, so that it starts with both fields
    // in place.
    follower->SetActive(false);
    auto* track = follower->AddComponent<BRVSimpleTrack>();
    track->target = &target->transform();
    track->trackPosition = true;
    follower->SetActive(true);
    h.frame();
    target->transform().localPosition = {5, 0, 0};
    h.frame();
    // The offset at the start was (0, 1, 0), so a target at (5, 0, 0) puts the follower at (5, 1,
    // 0).
    EXPECT_EQ(follower->transform().position(), glm::vec3(5, 1, 0));
}

TEST(AnimatorHelper, DisablesItsAnimator) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("A");
    auto* a = go->AddComponent<eng::Animator>();
    go->AddComponent<AnimatorHelper>();
    // Goes through the message name, so renaming the handler breaks this call at run time, not at
    // compile time.
    go->SendMessage("DisableAnimator");
    EXPECT_FALSE(a->enabled());
}

} // namespace
