// Tweens: eased moves, scales and rotations, shakes and punches coming back to the start, completion
// calls by name and by function, real time, loops, and easing values.
#include <gtest/gtest.h>

#include <cmath>

#include "eng/tween.hpp"
#include "support/harness.hpp"

using namespace eng;
using namespace eng::tween;

namespace {

// Checks easing curves by calling evaluate directly, and running tweens by starting them on a
// GameObject and stepping the Harness. Each harness has a fixed frame length, so frames times
// frameSeconds tells how far a tween should be, and the expected values come from that. Completion
// is watched through a counter raised by a lambda or, for calls by name, through this component,
// whose message table connects the name to the method.
struct Receiver : Behaviour {
    int completions = 0;
    void ResetPunchPlatform() { ++completions; }
    // The table is built on the first call and shared by the instances. It is constructed on top
    // of the Behaviour table and adds the one name used by the punch test.
    const MessageTable& messageTable() const override {
        static const MessageTable table(Behaviour::messageTable(),
                                        {
                                            {"ResetPunchPlatform", &Receiver::ResetPunchPlatform},
                                        });
        return table;
    }
};

} // namespace

TEST(TweenEasing, NamedCurvesAtHandComputedPoints) {
    struct Case {
        Ease e;
        float t, expected;
    };
    // Worked values: easeInOutQuad is 2 * 0.25^2 = 0.125 and 1 - 2 * 0.25^2 = 0.875, and
    // easeInOutSine at 0.25 is (1 - cos 45 degrees) / 2. easeInBack at 0.5 is about -0.0877, below
    // its start, and easeOutBack mirrors it as 1 + 0.0877.
    const Case cases[] = {
        {Ease::linear, 0.3f, 0.3f},
        {Ease::easeInQuad, 0.5f, 0.25f},
        {Ease::easeOutQuad, 0.5f, 0.75f},
        {Ease::easeInOutQuad, 0.25f, 0.125f},
        {Ease::easeInOutQuad, 0.75f, 0.875f},
        {Ease::easeOutCubic, 0.5f, 0.875f},
        {Ease::easeInOutSine, 0.5f, 0.5f},
        {Ease::easeInOutSine, 0.25f, 0.14644661f},
        {Ease::easeInBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::easeOutBack, 0.5f, 1.0876975f},
        {Ease::easeOutElastic, 1.0f, 1.0f},
        {Ease::easeInElastic, 0.0f, 0.0f},
        {Ease::easeOutBounce, 1.0f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(evaluate(c.e, 0.0f, 1.0f, c.t), c.expected, 1e-4f) << easeName(c.e) << " at " << c.t;
    // Every curve starts at the start and ends at the end.
    for (int i = 0; i <= static_cast<int>(Ease::easeInOutElastic); ++i) {
        // The loop relies on the curves being numbered from 0 up to easeInOutElastic. Punch has to
        // lie beyond that, because it ends where it began and would fail the end check.
        const auto e = static_cast<Ease>(i);
        if (e == Ease::spring) continue; // overshoots on the way but still lands
        // A start of 2 and an end of 5 would show up a curve that is right from 0 to 1 but
        // mishandles the start or the distance.
        EXPECT_NEAR(evaluate(e, 2.0f, 5.0f, 0.0f), 2.0f, 1e-4f) << easeName(e);
        EXPECT_NEAR(evaluate(e, 2.0f, 5.0f, 1.0f), 5.0f, 1e-4f) << easeName(e);
    }
    EXPECT_NEAR(evaluate(Ease::spring, 0.0f, 1.0f, 1.0f), 1.0f, 1e-4f);
}

TEST(TweenEasing, PunchSwingsOutAndBack) {
    EXPECT_FLOAT_EQ(evaluate(Ease::punch, 0, 6, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(evaluate(Ease::punch, 0, 6, 1.0f), 0.0f);
    // 6 * 2^-0.75 * sin(2 pi * 0.075 / 0.3) = 6 * 0.5946 * 1
    EXPECT_NEAR(evaluate(Ease::punch, 0, 6, 0.075f), 6.0f * std::pow(2.0f, -0.75f), 1e-4f);
}

TEST(TweenEasing, NamesInEitherOrder) {
    EXPECT_EQ(easeFromName("easeOutBack"), Ease::easeOutBack);
    EXPECT_EQ(easeFromName("easeBackOut"), Ease::easeOutBack);
    EXPECT_EQ(easeFromName("easeInOutSine"), Ease::easeInOutSine);
    EXPECT_EQ(easeFromName("easeSineInOut"), Ease::easeInOutSine);
    // A capital first letter is accepted too.
    EXPECT_EQ(easeFromName("EaseOutCubic"), Ease::easeOutCubic);
    EXPECT_EQ(easeFromName("spring"), Ease::spring);
    EXPECT_EQ(easeFromName("punch"), Ease::punch);
    // An unknown name falls back to linear.
    EXPECT_EQ(easeFromName("wobble"), Ease::linear);
}

TEST(Tween, MoveToFollowsTheEaseAndCallsBackByFunction) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("a");
    int done = 0;
    // Ten units in one second at 0.1 s per frame is one unit per frame. The lambda holds done by
    // reference, so done has to outlive the tween.
    auto handle =
        moveTo(*go, {10, 0, 0}, {.time = 1.0f, .ease = Ease::linear, .onCompleteFn = [&] { ++done; }});
    EXPECT_TRUE(isRunning(handle));
    h.frame();
    EXPECT_NEAR(go->transform().position().x, 1.0f, 1e-4f);
    h.frames(4);
    EXPECT_NEAR(go->transform().position().x, 5.0f, 1e-3f);
    h.frames(5);
    EXPECT_NEAR(go->transform().position().x, 10.0f, 1e-5f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(isRunning(handle));
    // Further frames show that the callback is not repeated after the end.
    h.frames(3);
    EXPECT_EQ(done, 1);
}

TEST(Tween, DelayAndLocalMoveWithEaseInBack) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* parent = GameObject::Create("p");
    // The parent's offset separates local from world: a world move to x = 0 would pull the child
    // away from 100.
    parent->transform().setPosition({100, 0, 0});
    auto* go = GameObject::Create("c", &parent->transform());
    moveTo(*go, {0, -0.5f, 0}, {.time = 1.0f, .delay = 0.45f, .ease = Ease::easeInBack, .isLocal = true});
    h.frames(4); // still waiting
    EXPECT_EQ(go->transform().localPosition.y, 0.0f);
    // Ten frames make 1.0 s, less the delay of 0.45 s. The part of the fifth frame beyond the
    // delay counts towards the move. The curve is about -0.065 here, so y is slightly above 0
    // although the target is below.
    h.frames(6); // 0.55 s into the move: easeInBack first backs off the way it goes
    EXPECT_NEAR(go->transform().localPosition.y, -0.5f * evaluate(Ease::easeInBack, 0, 1, 0.55f), 1e-3f);
    h.frames(6);
    EXPECT_NEAR(go->transform().localPosition.y, -0.5f, 1e-5f);
    EXPECT_NEAR(go->transform().position().x, 100.0f, 1e-4f);
}

TEST(Tween, PunchRotationReturnsAndCallsItsOperationByName) {
    testing_support::Harness h({.frameSeconds = 0.05f});
    auto* platform = GameObject::Create("platform");
    auto* receiver = platform->AddComponent<Receiver>();
    auto* pivot = GameObject::Create("pivot", &platform->transform());
    // The call goes to the platform, which carries the Receiver, and not to the pivot being
    // turned.
    punchRotation(*pivot, {6, 0, -6},
                  {.time = 2.0f,
                   .isLocal = true,
                   .onComplete = "ResetPunchPlatform",
                   .onCompleteTarget = platform->ref()});
    // 0.15 s of 2 s is 0.075 of the way, the first peak of the punch curve.
    h.frames(3);
    EXPECT_GT(glm::angle(pivot->transform().localRotation), 0.01f);
    // 43 frames make 2.15 s, just past the end.
    h.frames(40);
    EXPECT_NEAR(glm::angle(pivot->transform().localRotation), 0.0f, 2e-3f);
    EXPECT_EQ(receiver->completions, 1);
}

TEST(Tween, ShakeIgnoresTheTimeScaleAndComesBackToTheStart) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* cam = GameObject::Create("camera");
    cam->transform().setPosition({0, 5, -10});
    // At scale 0 game time stands still, so the shake can advance by real time alone.
    time::setTimeScale(0.0f);
    shakePosition(*cam, {0.4f, 0.7f, 0.0f}, {.time = 1.0f, .ignoreTimeScale = true});
    h.frames(3);
    // The offset on an axis stays within the amount given for it, and an amount of 0 leaves z
    // alone. The length check shows that the shake is really moving.
    const glm::vec3 off = cam->transform().position() - glm::vec3(0, 5, -10);
    EXPECT_LE(std::abs(off.x), 0.4f);
    EXPECT_LE(std::abs(off.y), 0.7f);
    EXPECT_FLOAT_EQ(off.z, 0.0f);
    EXPECT_GT(glm::length(off), 0.0f);
    h.frames(10);
    // An exact comparison: the stored start has to be put back, with no remainder from the shake.
    EXPECT_EQ(cam->transform().position(), glm::vec3(0, 5, -10));
    EXPECT_EQ(count(*cam), 0);
}

TEST(Tween, ScaledTweenWaitsAtTimeScaleZero) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("a");
    scaleTo(*go, {2, 2, 2}, {.time = 0.5f, .ease = Ease::linear});
    time::setTimeScale(0.0f);
    // A full second of frames passes without progress, twice the tween's length.
    h.frames(10);
    EXPECT_EQ(go->transform().localScale, glm::vec3(1.0f));
    time::setTimeScale(1.0f);
    // 0.8 s covers the 0.5 s tween, which starts from its beginning once the scale is back.
    h.frames(8);
    EXPECT_NEAR(go->transform().localScale.x, 2.0f, 1e-5f);
}

TEST(Tween, SameKindReplacesAndStopCallsNothing) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("a");
    int done = 0;
    auto first = moveTo(*go, {10, 0, 0}, {.onCompleteFn = [&] { ++done; }});
    // A second move on the same object ends the first without its completion call, which is why
    // done stays 0. The rotation is of another kind and runs beside it, so two are counted.
    auto second = moveTo(*go, {0, 3, 0}, {.time = 0.2f, .ease = Ease::linear});
    auto rot = rotateTo(*go, {0, 90, 0}, {.time = 0.2f});
    EXPECT_FALSE(isRunning(first));
    EXPECT_TRUE(isRunning(second));
    EXPECT_EQ(count(*go), 2);
    // Stopped before a frame has run, so the angle is still 0.
    stop(rot);
    h.frames(5);
    EXPECT_NEAR(go->transform().position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(go->transform().eulerAngles().y, 0.0f, 1e-4f);
    EXPECT_EQ(done, 0);
}

TEST(Tween, DestroyedTargetEndsQuietly) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("a");
    int done = 0;
    moveBy(*go, {1, 0, 0}, {.time = 0.3f, .onCompleteFn = [&] { ++done; }});
    // One frame puts the move a third of the way, so the object is destroyed in the middle of it.
    h.frame();
    Destroy(go);
    h.frames(5);
    // Without an object count covers the tweens of the whole engine, so nothing may linger for the
    // destroyed one.
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(done, 0);
}

TEST(Tween, RotateToTakesTheShortWayAndPingPongLoops) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* a = GameObject::Create("a");
    a->transform().setEulerAngles({0, 350, 0});
    // From 350 to 10 is 20 degrees forwards through 360. The long way back would be at 180 after
    // half the time.
    rotateTo(*a, {0, 10, 0}, {.time = 1.0f, .ease = Ease::linear});
    h.frames(5); // half way along the 20 degrees: at 0 (or 360)
    const float y = a->transform().eulerAngles().y;
    EXPECT_TRUE(std::abs(y) < 1e-2f || std::abs(y - 360.0f) < 1e-2f) << y;
    auto* b = GameObject::Create("b");
    float last = 0.0f;
    valueTo(*b, 0.0f, 1.0f, [&](float v) { last = v; },
            {.time = 0.5f, .ease = Ease::linear, .loopType = LoopType::pingPong});
    h.frames(8); // 0.8 s: 0.3 s of the 0.5 s on the way back
    // On the way back the value is 1 - 0.3 / 0.5 = 0.4.
    EXPECT_NEAR(last, 0.4f, 1e-4f);
}
