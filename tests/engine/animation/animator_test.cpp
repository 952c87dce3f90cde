// Clips, the Animator (states, triggers, bools, speed, Play from a normalized time, events) and the
// legacy Animation component, on the virtual clock.
#include <gtest/gtest.h>

#include <limits>

#include "eng/animation.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

// Writes down each call in the order it arrives, so a test can compare the whole history of
// events. The message table is what lets an event reach these methods by their names as strings.
struct Listener : Behaviour {
    std::vector<std::string> heard;
    void OnStart() { heard.push_back("OnStart"); }
    void OnEnd() { heard.push_back("OnEnd"); }
    // The argument is cut to a whole number, so an event carrying 7.0 is noted as "OnHit(7)".
    void OnHit(float f) { heard.push_back("OnHit(" + std::to_string(static_cast<int>(f)) + ")"); }
    const MessageTable& messageTable() const override {
        // Built on the first call and shared by all listeners. It holds member pointers, not
        // objects, and starts from the base class table.
        static const MessageTable table(Behaviour::messageTable(), {
                                                                       {"OnStart", &Listener::OnStart},
                                                                       {"OnEnd", &Listener::OnEnd},
                                                                       {"OnHit", &Listener::OnHit},
                                                                   });
        return table;
    }
};

// x goes 0 -> 10 over one second, linearly.
std::shared_ptr<AnimationClip> slide(std::string name, WrapMode wrap = WrapMode::Once) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->wrapMode = wrap;
    // The empty path binds the curve to the sampled object itself. A time of 0.25 puts x at 2.5.
    c->SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 10));
    return c;
}

// Builds the state machine most Animator tests share. Idle and Spin carry no clip, so entering
// them leaves the object where Slide put it.
std::shared_ptr<AnimatorController> controller() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Go", AnimatorParameterType::Trigger}, {"Fast", AnimatorParameterType::Bool}};
    AnimatorLayer base;
    base.states = {{"Idle", nullptr}, {"Slide", slide("slide")}, {"Spin", nullptr}};
    base.defaultState = "Idle";
    // The second transition has no condition and leaves Slide at exit time 1.0, the end of its
    // clip. The third has an empty source name, which matches whatever state is current.
    base.transitions = {
        {"Idle", "Slide", {{AnimatorConditionMode::If, "Go"}}},
        {"Slide", "Spin", {}, true, 1.0f},
        {"", "Idle", {{AnimatorConditionMode::If, "Fast"}}},
    };
    c->layers.push_back(base);
    return c;
}

} // namespace

TEST(AnimationClip, SamplesTransformChannelsAndChildPaths) {
    testing_support::Harness h;
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("arm", &root->transform());
    AnimationClip clip;
    clip.SetCurve("", "localScale.y", AnimationCurve::Linear(0, 1, 2, 3));
    clip.SetCurve("arm", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 2, 90));
    // Infinite tangents turn the curve into a step, so "active" holds 1 until the key at 1.5 and
    // then drops to 0. That is why the arm is on at 1.0 and off at 1.9.
    const float step = std::numeric_limits<float>::infinity();
    clip.SetCurve("arm", "active", AnimationCurve({Keyframe{0, 1, 0, step}, Keyframe{1.5f, 0, step, 0}}));
    // The length comes from the latest key of all the curves: 2.0 here, although the "active"
    // curve ends at 1.5.
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
    // One second is halfway through both ramps: the scale from 1 to 3 gives 2, and the angle from
    // 0 to 90 gives 45.
    clip.SampleAnimation(*root, 1.0f);
    EXPECT_NEAR(root->transform().localScale.y, 2.0f, 1e-5f);
    EXPECT_NEAR(child->transform().localEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_TRUE(child->activeSelf());
    clip.SampleAnimation(*root, 1.9f);
    EXPECT_FALSE(child->activeSelf());
}

TEST(AnimationClip, UnknownPropertyIsLoggedOnce) {
    testing_support::Harness h;
    auto* go = GameObject::Create("x");
    AnimationClip clip;
    clip.SetCurve("", "Nothing.here", AnimationCurve::Linear(0, 0, 1, 1));
    clip.SampleAnimation(*go, 0.5f);
    clip.SampleAnimation(*go, 0.6f);
    EXPECT_TRUE(h.logged("no animatable property 'Nothing.here'"));
}

namespace {
// A component whose animated field is registered late, after a clip bound to it was first sampled.
struct LateField : Behaviour {
    float value = 0.0f;
};
} // namespace

TEST(AnimationClip, AFieldRegisteredAfterTheFirstSampleIsAnimatedFromThenOn) {
    testing_support::Harness h;
    auto* go = GameObject::Create("late");
    auto* late = go->AddComponent<LateField>();
    AnimationClip clip;
    clip.SetCurve("", "lateFieldValue", AnimationCurve::Linear(0, 0, 1, 10));
    // Nothing answers to the name yet, so this sample logs the miss and leaves the field at 0.
    clip.SampleAnimation(*go, 0.5f);
    EXPECT_EQ(late->value, 0.0f);
    EXPECT_TRUE(h.logged("no animatable property 'lateFieldValue'"));
    // The same clip is sampled again after this, so a failed lookup must not be remembered for
    // good. Halfway along the ramp to 10 the setter receives 5.
    animation::registerField<LateField>("lateFieldValue", [](LateField& f, float v) { f.value = v; });
    clip.SampleAnimation(*go, 0.5f);
    EXPECT_FLOAT_EQ(late->value, 5.0f);
}

TEST(Animator, TriggerMovesToNextStateAndExitTimeFollows) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("a");
    auto* anim = go->AddComponent<Animator>();
    anim->setController(controller());
    // The default state is entered by setController itself, before a frame has run.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    h.frames(3);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    anim->SetTrigger("Go");
    // This frame takes the transition but adds no time to Slide: the five frames after it give
    // exactly 0.5 s, and so x = 5.
    h.frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Slide"));
    h.frames(5); // half a second into the slide
    EXPECT_NEAR(go->transform().localPosition.x, 5.0f, 1e-3f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // Eleven frames make 1.1 s, so the result does not depend on ten steps of 0.1 adding up to
    // exactly 1. Spin has no clip, and x keeps the end value of 10.
    h.frames(6); // past the exit time
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
    EXPECT_NEAR(go->transform().localPosition.x, 10.0f, 1e-3f);
    anim->SetTrigger("Go"); // no transition from Spin uses it: it stays set
    h.frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
}

TEST(Animator, BoolTransitionFromAnyStateAndSpeed) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("a");
    auto* anim = go->AddComponent<Animator>();
    anim->setController(controller());
    anim->speed = 2.0f;
    anim->Play("Slide");
    // The clip has moved 0.2 * 2 = 0.4 s, which puts x at 4.
    h.frames(2); // 0.2 s at speed 2
    EXPECT_NEAR(go->transform().localPosition.x, 4.0f, 1e-3f);
    // Slide is left in the middle of its clip, because the transition on Fast has no exit time and
    // accepts any source state.
    anim->SetBool("Fast", true);
    EXPECT_TRUE(anim->GetBool("Fast"));
    h.frame();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(Animator, PlayFromNormalizedTimeOnTheLayerHoldingTheState) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("a");
    auto* anim = go->AddComponent<Animator>();
    anim->setController(controller());
    // Layer -1 leaves it to the Animator to find the layer that holds the state. The pose is
    // applied by Play itself, so x is 2.5 before a frame runs.
    anim->Play("Slide", -1, 0.25f);
    EXPECT_NEAR(go->transform().localPosition.x, 2.5f, 1e-3f);
    h.frame();
    EXPECT_NEAR(go->transform().localPosition.x, 3.5f, 1e-3f);
    // Without a start time, Play on the current state does not rewind, and x goes from 3.5 to 4.5.
    // The call with an explicit 0.0 below does rewind, at once.
    anim->Play("Slide"); // already playing: goes on
    h.frame();
    EXPECT_NEAR(go->transform().localPosition.x, 4.5f, 1e-3f);
    anim->Play("Slide", 0, 0.0f); // from the start again
    EXPECT_NEAR(go->transform().localPosition.x, 0.0f, 1e-3f);
    EXPECT_TRUE(anim->HasState(0, "Spin"));
    EXPECT_FALSE(anim->HasState(0, "Jump"));
    // A name that is not found is logged, and the current state stays as it was.
    anim->Play("Jump");
    EXPECT_TRUE(h.logged("state 'Jump' could not be found"));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Slide"));
}

TEST(Animator, EventsCallOperationsByNameAtClipTimes) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("a");
    // The listener sits on the same object as the Animator, which is where the events are
    // delivered.
    auto* listener = go->AddComponent<Listener>();
    auto clip = slide("hit", WrapMode::Loop);
    clip->AddEvent({0.0f, "OnStart", {}});
    clip->AddEvent({0.45f, "OnHit", std::any(7.0f)});
    auto ctrl = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    // No default state is named and Play is not called, yet the layer starts in its only state.
    layer.states = {{"Loop", clip}};
    ctrl->layers.push_back(layer);
    auto* anim = go->AddComponent<Animator>();
    anim->setController(ctrl);
    // At 0.4 s the event at time 0 has fired once, and the one at 0.45 is still ahead.
    h.frames(4);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnStart"}));
    h.frame(); // 0.5 s passes 0.45
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnStart", "OnHit(7)"}));
    h.frames(6); // 1.1 s: the loop comes round to 0 again
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnStart", "OnHit(7)", "OnStart"}));
    // In the second pass the clip time reaches 0.5 and crosses 0.45 again, so events fire once per
    // loop and not once per Play.
    h.frames(4); // 1.5 s
    EXPECT_EQ(listener->heard.back(), "OnHit(7)");
}

TEST(Animator, EventWithoutReceiverIsAnError) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("a");
    auto clip = slide("s");
    clip->AddEvent({0.05f, "NobodyHome", {}});
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->layers.push_back(AnimatorLayer{"Base Layer", {{"S", clip}}});
    go->AddComponent<Animator>()->setController(ctrl);
    // One frame of 0.1 s passes the event at 0.05, but the object has no component that knows the
    // name.
    h.frame();
    EXPECT_TRUE(h.logged("NobodyHome"));
}

TEST(Animator, UnknownParameterIsLoggedAndIgnored) {
    testing_support::Harness h;
    auto* anim = GameObject::Create("a")->AddComponent<Animator>();
    anim->setController(controller());
    anim->SetTrigger("Nope");
    // Reading an unknown bool gives false, so a caller can't tell a missing parameter from one
    // that is off, except by the log.
    EXPECT_FALSE(anim->GetBool("Nope"));
    EXPECT_TRUE(h.logged("Parameter 'Nope' does not exist."));
}

TEST(Animator, DisabledAnimatorStandsStillAndRestartsOnEnable) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("a");
    auto* anim = go->AddComponent<Animator>();
    anim->setController(controller());
    anim->Play("Slide");
    h.frames(2);
    // Slide stands at 0.2 s here, and the three frames that follow must leave x at 2.
    anim->setEnabled(false);
    h.frames(3);
    EXPECT_NEAR(go->transform().localPosition.x, 2.0f, 1e-3f);
    // Enabling starts the controller over in its default state at once, so the progress in Slide
    // is lost.
    anim->setEnabled(true);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(LegacyAnimation, PlaysItsClipWhenEnabledAndStopsAtTheEnd) {
    testing_support::Harness h({.frameSeconds = 0.25f});
    auto* go = GameObject::Create("a");
    // The legacy component starts its clip when it is enabled, so the clip and its event have to
    // be set while the object is inactive.
    go->SetActive(false);
    auto* listener = go->AddComponent<Listener>();
    auto* anim = go->AddComponent<Animation>();
    anim->clip = slide("Polaroid Reveal");
    // The event lies exactly on the end of the clip, where playback also stops. It must still
    // fire, and only once.
    anim->clip->AddEvent({1.0f, "OnEnd", {}});
    go->SetActive(true);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_TRUE(anim->isPlaying("Polaroid Reveal"));
    // A frame of 0.25 s is exact in binary, so four of them land on 1.0 without rounding.
    h.frames(2);
    EXPECT_NEAR(go->transform().localPosition.x, 5.0f, 1e-3f);
    h.frames(2);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(go->transform().localPosition.x, 10.0f, 1e-3f);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnEnd"}));
}

TEST(LegacyAnimation, NamedClipsSpeedAndUnknownNames) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("a");
    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(slide("A"));
    // The second argument becomes the name for lookups, so this clip is played as "Looping" and
    // not as "B".
    anim->AddClip(slide("B", WrapMode::Loop), "Looping");
    EXPECT_EQ(anim->GetClipCount(), 2);
    ASSERT_TRUE(anim->Play("Looping"));
    // The speed belongs to this one state, not to the whole component. Three frames give 0.3 * 5 =
    // 1.5 s.
    anim->state("Looping")->speed = 5.0f;
    h.frames(3); // 1.5 s of clip time wraps to 0.5
    EXPECT_NEAR(go->transform().localPosition.x, 5.0f, 1e-3f);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_TRUE(h.logged("The animation state Missing could not be played because it couldn't be found!"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}
