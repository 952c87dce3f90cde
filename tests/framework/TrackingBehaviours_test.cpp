// The small tracking and transform behaviours on the virtual clock: random ranges, platform switching,
// the periodic progress and the pulsing scale, steady movement, the object tracker with its responder,
// the tilt tracker, the rotation tracker and the physics kill zone.
#include <gtest/gtest.h>

#include <cmath>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/random.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"
#include "framework/MinMax.hpp"
#include "framework/Mover.hpp"
#include "framework/PlatformActive.hpp"
#include "framework/TrackObject.hpp"
#include "framework/TrackRotation.hpp"
#include "framework/TrackTilt.hpp"
#include "framework/Transformer.hpp"
#include "support/harness.hpp"

using namespace eng;

TEST(MinMax, DrawsInsideTheRangeBothEndsIncluded) {
    testing_support::Harness h;
    // A fixed seed makes the draws repeatable, so the checks near the ends below cannot fail by
    // chance from run to run.
    random::seed(7);
    EXPECT_FLOAT_EQ(MinMax(2.0f, 2.0f).RandomValue(), 2.0f);
    const MinMax m(-1.0f, 3.0f);
    // Both start outside the range on the wrong side, so the first draw replaces them.
    float lo = 10.0f, hi = -10.0f;
    for (int i = 0; i < 2000; ++i) {
        const float v = m.RandomValue();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, -1.0f);
    EXPECT_LE(hi, 3.0f);
    // The range is 4 wide, so a strip of 0.1 at one end takes about one even draw in 40, or some
    // 50 of the 2000. Missing it would point to a range cut short.
    EXPECT_LT(lo, -0.9f);
    EXPECT_GT(hi, 2.9f);
    EXPECT_FLOAT_EQ(MinMax().max, 1.0f);
}

TEST(PlatformActive, DefaultsKeepTheObjectInDevelopmentAndDropItOnADevice) {
    testing_support::Harness h;
    struct Case {
        bool dev, editor, android, active;
    };
    // The fields are dev, editor, android and the expected state. In development the editor flag
    // decides, otherwise the android flag does: the second case has editor set but dev off, so the
    // object goes off.
    for (const Case c : {Case{true, true, false, true}, Case{false, true, false, false},
                         Case{true, false, false, false}, Case{false, false, true, true}}) {
        app::setDevelopment(c.dev);
        auto* go = GameObject::Create("Switched");
        auto* pa = go->AddComponent<PlatformActive>();
        (void)pa;
        // The fields are read when it is created: this one was made with the defaults, so set up a
        // second object with the case's fields before it wakes.
        auto* go2 = GameObject::Create("Switched2");
        go2->SetActive(false);
        auto* pa2 = go2->AddComponent<PlatformActive>();
        pa2->editor = c.editor;
        pa2->android = c.android;
        go2->SetActive(true);
        EXPECT_EQ(go2->activeSelf(), c.active) << c.dev << c.editor << c.android;
        EXPECT_EQ(go->activeSelf(), c.dev) << "defaults";
    }
    // The development flag is application-wide, so it is put back for the tests that follow.
    app::setDevelopment(false);
}

TEST(Transformer, SawtoothClimbsAndJumpsBackEachInterval) {
    testing_support::Harness h;
    auto* go = GameObject::Create("Pulse");
    auto* t = go->AddComponent<Transformer>();
    t->pingPong = false;
    // Setting the offset by hand fixes the phase. Otherwise the first Progress call would draw a
    // random one.
    t->timeOffset = 0.0f;
    h.frame();
    const float dt = time::virtualFrameSeconds();
    float previous = t->Progress();
    int jumps = 0;
    for (int i = 0; i < static_cast<int>(3.0f / dt); ++i) {
        h.frame();
        const float p = t->Progress();
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
        // A fall of more than half the range can only be the jump back to the start. On other
        // frames the progress must rise strictly.
        if (p < previous - 0.5f)
            ++jumps;
        else
            EXPECT_GT(p, previous);
        previous = p;
    }
    // Three jumps in about three seconds match a default interval of one second.
    EXPECT_EQ(jumps, 3);
}

TEST(Transformer, OffsetIsDrawnOnceAndPingPongGoesBothWays) {
    testing_support::Harness h;
    auto* go = GameObject::Create("Pulse");
    auto* t = go->AddComponent<Transformer>();
    (void)t->Progress();
    EXPECT_GE(t->timeOffset, 0.0f);
    EXPECT_LE(t->timeOffset, 1000.0f);
    // The first Progress call has drawn the offset by now. It must stay the same afterwards, or
    // the motion would jump on each read.
    const float first = t->timeOffset;
    (void)t->Progress();
    EXPECT_EQ(t->timeOffset, first);
    // Zero counts as a real offset and is not replaced by a new draw, so progress follows the
    // clock from here: 0.5 seconds in it reads 0.5.
    t->timeOffset = 0.0f;
    h.seconds(0.5f);
    const float up = t->Progress();
    h.seconds(1.0f); // time 1.5: on the way down, mirror of 0.5
    EXPECT_NEAR(t->Progress(), up, 0.02f);
    EXPECT_NEAR(up, 0.5f, 0.02f);
}

TEST(ScaleTransformer, SwingsFromTheStartScaleByTheVariance) {
    testing_support::Harness h;
    auto* go = GameObject::Create("Pulse");
    // The scale is set before the component is added, because the component takes its initial
    // scale from the object.
    go->transform().localScale = glm::vec3(2.0f);
    auto* s = go->AddComponent<ScaleTransformer>();
    s->timeOffset = 0.0f;
    float lo = 10.0f, hi = 0.0f;
    for (int i = 0; i < 150; ++i) {
        h.frame();
        lo = std::min(lo, go->transform().localScale.x);
        hi = std::max(hi, go->transform().localScale.x);
        EXPECT_FLOAT_EQ(go->transform().localScale.x, go->transform().localScale.z);
    }
    EXPECT_EQ(s->initialScale, glm::vec3(2.0f));
    // The swing only adds to the start scale: it runs from 2.0 up to 2.3 and does not dip below
    // the start. The extremes are sampled per frame, hence the tolerance.
    EXPECT_NEAR(lo, 2.0f, 0.02f);
    EXPECT_NEAR(hi, 2.3f, 0.02f);
}

TEST(Mover, MovesByItsVelocityOnGameTime) {
    testing_support::Harness h;
    auto* parent = GameObject::Create("Parent");
    // A parent scaled by 2 tells the two modes apart: one unit of world movement stays 1 in world
    // space, while one unit of local movement becomes 2.
    parent->transform().localScale = glm::vec3(2.0f);
    auto* go = GameObject::Create("Moving", &parent->transform());
    auto* m = go->AddComponent<Mover>();
    m->movePerSecond = {1.0f, 0.0f, 0.0f};
    h.seconds(1.0f);
    EXPECT_NEAR(go->transform().position().x, 1.0f, 0.03f) << "world space";
    m->isLocal = true;
    // The first part has already moved the object, so it goes back to the parent's origin before
    // the local distance is measured.
    go->transform().localPosition = {};
    h.seconds(1.0f);
    EXPECT_NEAR(go->transform().localPosition.x, 1.0f, 0.03f);
    EXPECT_NEAR(go->transform().position().x, 2.0f, 0.06f) << "local space is scaled by the parent";
    time::setTimeScale(0.0f);
    h.seconds(1.0f);
    EXPECT_NEAR(go->transform().localPosition.x, 1.0f, 0.03f) << "stands still at time scale 0";
}

TEST(TrackObject, SitsOneStepAheadAndHidesWhileTheTargetIsOff) {
    testing_support::Harness h;
    auto* target = GameObject::Create("Target");
    auto* follower = GameObject::Create("Follower");
    auto* renderer = follower->AddComponent<render::MeshRenderer>();
    follower->AddComponent<TrackResponder>();
    auto* tr = follower->AddComponent<TrackObject>();
    tr->trackObject = ObjectRef(target);
    h.frame();
    EXPECT_TRUE(tr->trackActive);
    EXPECT_TRUE(renderer->enabled());
    for (int i = 0; i < 10; ++i) {
        target->transform().setPosition(target->transform().position() + glm::vec3(0.1f, 0.0f, 0.0f));
        h.frame();
    }
    // The wave depends on the current time, so it is worked out here before another frame moves
    // the clock on.
    const float wave = std::sin(time::time() * tr->waveSpeed) * tr->wavePower;
    // The target moves 0.1 per frame, and the follower adds that last step to the target's
    // position, plus the wave. It therefore sits 0.1 ahead along x.
    EXPECT_NEAR(follower->transform().position().x, target->transform().position().x + 0.1f + wave, 1e-4f);
    const glm::vec3 held = follower->transform().position();
    target->SetActive(false);
    h.frames(5);
    EXPECT_FALSE(tr->trackActive);
    EXPECT_FALSE(renderer->enabled());
    // While the target is off even the wave stops, so the position matches exactly and not just
    // nearly.
    EXPECT_EQ(follower->transform().position(), held);
    target->SetActive(true);
    h.frame();
    EXPECT_TRUE(renderer->enabled());
}

TEST(TrackObject, WithoutATargetItLogsEachFrameAndStaysPut) {
    testing_support::Harness h;
    auto* follower = GameObject::Create("Lonely");
    follower->transform().setPosition({3.0f, 0.0f, 0.0f});
    follower->AddComponent<TrackObject>();
    h.frames(3);
    // The message comes once per frame, not once per object, so three frames give three lines.
    EXPECT_EQ(testing_support::countLogged("Track object null"), 3);
    EXPECT_EQ(follower->transform().position(), glm::vec3(3.0f, 0.0f, 0.0f));
}

TEST(TrackTilt, SettlesAtTheScaledTiltAndClampsAtTheSize) {
    struct Case {
        float tilt, settled;
    };
    // Half tilt settles at 1.875, a factor of 3.75. Full tilt would then give 3.75 but is held at
    // 2.5, and the same limit applies on the negative side.
    for (const Case c : {Case{0.5f, 1.875f}, Case{1.0f, 2.5f}, Case{-1.0f, -2.5f}}) {
        // A harness per case starts each one from a fresh scene, so no position carries over from
        // the case before.
        testing_support::Harness h;
        auto* go = GameObject::Create("Tilted");
        auto* t = go->AddComponent<TrackTilt>();
        input::setAcceleration({c.tilt, 0.0f, -1.0f});
        // The follower eases towards its goal instead of jumping, so it needs time before the
        // settled value can be compared.
        h.seconds(3.0f);
        EXPECT_NEAR(t->currentX, c.settled, 1e-3f) << c.tilt;
        EXPECT_NEAR(go->transform().position().x, c.settled, 1e-3f);
    }
}

TEST(TrackRotation, CopiesTheShortWayRoundWeightedPerAxis) {
    testing_support::Harness h;
    auto* target = GameObject::Create("Target");
    target->transform().setEulerAngles({0.0f, 350.0f, 0.0f});
    auto* follower = GameObject::Create("Follower");
    auto* tr = follower->AddComponent<TrackRotation>();
    tr->target = Ref<Transform>(&target->transform());
    // The first frame only records the target's angle as a reference. The follower stays at 0
    // although the target stands at 350.
    h.frame();
    target->transform().setEulerAngles({0.0f, 10.0f, 0.0f});
    h.frame();
    // From 350 to 10 is taken as +20 and not -340, so crossing the zero mark does not spin the
    // follower backwards.
    EXPECT_NEAR(tr->deltaRotation.y, 20.0f, 1e-3f);
    EXPECT_NEAR(follower->transform().eulerAngles().y, 20.0f, 1e-3f);
    tr->trackAxis = {1.0f, 0.5f, 1.0f};
    target->transform().setEulerAngles({0.0f, 50.0f, 0.0f});
    h.frame();
    // The target turns by another 40, the y weight of 0.5 lets 20 through, and with the 20 from
    // before the follower stands at 40.
    EXPECT_NEAR(follower->transform().eulerAngles().y, 40.0f, 1e-3f);
}

TEST(Transformer, AZeroOrBrokenIntervalHoldsAtTheStart) {
    testing_support::Harness h;
    auto* go = GameObject::Create("Pulse");
    auto* s = go->AddComponent<ScaleTransformer>();
    s->timeOffset = 0.0f;
    // Zero would divide by zero, and a NaN would spread into the scale. Each of these intervals
    // must give a progress of exactly 0, which leaves the object at its start scale of 1.
    for (float interval : {0.0f, -1.0f, std::nanf("")}) {
        s->interval = interval;
        h.frames(5);
        EXPECT_EQ(s->Progress(), 0.0f) << interval;
        EXPECT_EQ(go->transform().localScale, glm::vec3(1.0f)) << interval;
    }
}
