// The alternative platform inputs in their development scenes, loaded over the game scene and driven by
// scripted touches on the virtual clock: the momentum drag and its coasting, the sample ring, and the
// touch state machine with its target.
#include <gtest/gtest.h>

#include <cmath>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/QXPlatformControl.hpp"
#include "game/core/QXPlatformControllerMomentum.hpp"
#include "scenes/AltPlatformScenes.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;

namespace {

// The game scene with one development scene loaded over it.
struct AltWorld : GameWorld {
    explicit AltWorld(const char* scene, bool development = false) {
        // The flag is set before the load because the scene's objects read it while they are being
        // set up. The sample box test relies on this: it turns the flag off afterwards and still
        // finds its box.
        eng::app::setDevelopment(development);
        eng::scene::load(scene, eng::scene::LoadMode::Additive);
        // One frame lets the newly loaded objects start before a test looks at them.
        frame();
    }
};

struct MomentumWorld : AltWorld {
    QXPlatformControllerMomentum* m = nullptr;
    QXPlatform* own = nullptr;
    explicit MomentumWorld(bool development = false) : AltWorld(alt_platform_scenes::kMomentum, development) {
        m = FindObjectOfType<QXPlatformControllerMomentum>();
        own = m ? m->GetComponent<QXPlatform>() : nullptr;
    }
    // The finger lifts at x; the input sees no touch one frame after the touch's Ended frame.
    void lift(float x) {
        // The first frame still lists the ended touch, and the second is the one that handles the
        // release. So when lift returns, one frame of coasting has already run.
        up(x);
        frame();
        EXPECT_TRUE(m->InputDown()) << "the ended touch is still listed";
        frame();
        EXPECT_FALSE(m->InputDown());
    }
};

struct ControlWorld : AltWorld {
    QXPlatformControl* c = nullptr;
    alt_platform_scenes::PlatformControlTarget* target = nullptr;
    ControlWorld() : AltWorld(alt_platform_scenes::kControl) {
        c = FindObjectOfType<QXPlatformControl>();
        target = FindObjectOfType<alt_platform_scenes::PlatformControlTarget>();
    }
};

} // namespace

TEST(QXPlatformControllerMomentum, SitsOnItsOwnPlatformWithoutTheLiveInput) {
    MomentumWorld w;
    ASSERT_NE(w.m, nullptr);
    ASSERT_NE(w.own, nullptr);
    EXPECT_NE(w.own, w.platform) << "the scene brings its own platform";
    EXPECT_EQ(w.m->platform.get(), w.own);
    // Without this component the platform is turned by the momentum controller alone.
    EXPECT_EQ(w.own->GetComponent<PlatformWheelMomentum>(), nullptr);
    EXPECT_EQ(w.own->platformPieces.size(), 4u);
    EXPECT_EQ(w.m->sample.size(), 5u);
    EXPECT_EQ(w.m->GetSampleDebug(), "[5]0, 0, 0, 0, 0");
}

TEST(QXPlatformControllerMomentum, HalfAScreenToTheRightTurnsMinusNinetyInSteps) {
    MomentumWorld w;
    w.down(0.5f);
    w.frame();
    EXPECT_TRUE(w.m->InputDown());
    for (int i = 1; i <= 10; ++i) {
        // Each move is a twentieth of the width and turns 9 degrees, two steps of 4.5. Ten moves
        // to the right make -90, which the platform reports as 270.
        w.move(0.5f + 0.05f * static_cast<float>(i));
        w.frame();
        const float a = w.own->Angle();
        EXPECT_NEAR(std::fmod(a, 4.5f), 0.0f, 1e-3f) << a; // whole steps only
    }
    EXPECT_NEAR(w.m->platformAngle, -90.0f, 1e-3f);
    EXPECT_NEAR(w.own->Angle(), 270.0f, 1e-3f);
    // The finger rests for the last two frames, then lifts: no coasting.
    w.frames(2);
    w.lift(1.0f);
    EXPECT_EQ(w.m->momentumCounter, 0.0f);
    w.frames(5);
    EXPECT_NEAR(w.own->Angle(), 270.0f, 1e-3f);
    EXPECT_TRUE(w.h.logged("Spin"));
}

TEST(QXPlatformControllerMomentum, AQuickReleaseCoastsAndTheMomentumHalvesEachFrame) {
    MomentumWorld w;
    w.down(0.5f);
    w.frame();
    for (int i = 1; i <= 5; ++i) {
        w.move(0.5f - 0.05f * static_cast<float>(i)); // to the left: the angle grows
        w.frame();
    }
    w.lift(0.25f);
    // Five samples of -0.09 (9 degrees a frame): total -0.45, momentum +81 after this frame's coast.
    const float released = 0.45f * 180.0f;
    // The release turns a total of -0.45 into a momentum of +81. The coasting frame inside lift
    // halves it to 40.5, and the next frame leaves 20.25.
    EXPECT_NEAR(w.m->momentumCounter, released * 0.5f, 1e-2f);
    const float a0 = w.m->platformAngle;
    // The five moves account for 45 degrees. The coast adds the full 81 times 10 times the frame
    // time, so the angle is advanced before the momentum is halved.
    EXPECT_NEAR(a0, 45.0f + released * 10.0f * time::deltaTime(), 1e-2f);
    w.frame();
    EXPECT_NEAR(w.m->momentumCounter, released * 0.25f, 1e-2f);
    EXPECT_GT(w.m->platformAngle, a0);
    // Eight halvings bring 81 down to about 0.32, below the cut-off, so twenty frames are ample.
    w.frames(20);
    EXPECT_EQ(w.m->momentumCounter, 0.0f) << "below 0.5 it stops";
}

TEST(QXPlatformControllerMomentum, SampleRingEndCheckAndItsBadCount) {
    MomentumWorld w;
    QXPlatformControllerMomentum& m = *w.m;
    for (float v : {0.1f, 0.2f, 0.3f, 0.0f, 0.01f})
        m.AddSample(v);
    EXPECT_NEAR(m.GetSampleTotal(), 0.61f, 1e-5f);
    EXPECT_NEAR(m.GetSampleAverage(), 0.122f, 1e-5f);
    // Five samples fill the five slots, so the write position has wrapped to 0 and the next sample
    // replaces 0.1.
    EXPECT_EQ(m.samplePointer, 0);
    EXPECT_EQ(m.sampleCounter, 5);
    EXPECT_TRUE(m.IsSampleEndCancelled()) << "the two newest are 0 and 0.01";
    m.AddSample(0.5f); // overwrites the oldest; now the newest two are 0.01 and 0.5
    // The text lists the ring from oldest to newest, not in slot order: 0.5 sits in slot 0 but is
    // printed last.
    EXPECT_EQ(m.GetSampleDebug(), "[5]0.2, 0.3, 0, 0.01, 0.5");
    // One large value among the newest two is enough to keep the release alive.
    EXPECT_FALSE(m.IsSampleEndCancelled());
    // Nine is more than the five slots, so the check logs it and must still answer from inside the
    // ring.
    m.nullEndSampleCount = 9;
    m.ResetSample();
    m.AddSample(0.9f); // the oldest of all: found only when every slot is examined
    EXPECT_FALSE(m.IsSampleEndCancelled());
    EXPECT_TRUE(w.h.logged("nullEndSampleCount is larger than the sample size"));
}

TEST(QXPlatformControllerMomentum, ANonFiniteMomentumStopsThePlatformInstead) {
    MomentumWorld w;
    const float before = w.own->Angle();
    // A cut-off by size can't catch these: comparisons with NaN are false, and half of infinity is
    // still infinity. They need a test of their own before the angle is touched.
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        w.m->momentumCounter = bad;
        w.frame();
        EXPECT_EQ(w.m->momentumCounter, 0.0f);
        EXPECT_TRUE(std::isfinite(w.own->Angle()));
        EXPECT_FLOAT_EQ(w.own->Angle(), before);
    }
}

TEST(QXPlatformControllerMomentum, TheSpaceBarKicksOnlyInTheDevelopmentEnvironment) {
    MomentumWorld w;
    input::pressKey(input::Key::Space);
    w.frame();
    EXPECT_EQ(w.m->momentumCounter, 0.0f);
    app::setDevelopment(true);
    input::pressKey(input::Key::Space);
    w.frame();
    // The flag is global and would outlast this test if it stayed on.
    app::setDevelopment(false);
    // The full 180 is still there after the frame, so the kick comes after that frame's halving.
    EXPECT_FLOAT_EQ(w.m->momentumCounter, 180.0f);
}

TEST(QXPlatformControllerMomentum, TheDevelopmentEnvironmentShowsTheSampleTotalAsABox) {
    {
        // The inner block ends the first world before the second one is built.
        MomentumWorld w;
        EXPECT_EQ(w.m->sampleTotalBox.get(), nullptr) << "only in the development environment";
    }
    MomentumWorld w(true);
    app::setDevelopment(false);
    Transform* box = w.m->sampleTotalBox.get();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->gameObject().GetComponent<render::MeshRenderer>(), nullptr);
    w.down(0.5f);
    w.frame();
    for (int i = 1; i <= 5; ++i) {
        w.move(0.5f - 0.05f * static_cast<float>(i));
        w.frame();
    }
    // The height is the size of the total without its sign. The sign shows in the position, so a
    // negative total hangs below the controller.
    EXPECT_NEAR(box->localScale.y, 0.45f, 1e-4f); // five samples of 0.09
    EXPECT_LT(box->localPosition.y, w.m->transform().localPosition.y) << "a negative total hangs down";
    w.lift(0.25f);
    // An empty ring gives a height of 0.01, not 0, so the box stays visible.
    EXPECT_NEAR(box->localScale.y, 0.01f, 1e-4f) << "the ring is cleared at release";
}

TEST(QXPlatformControl, ATouchReportsOnePressADragEachHeldFrameAndOneRelease) {
    ControlWorld w;
    ASSERT_NE(w.c, nullptr);
    ASSERT_NE(w.target, nullptr);
    // The cast matters because the interface part of an object may lie at a different address from
    // the object itself.
    EXPECT_EQ(w.c->controlDelegate, static_cast<IPlatformInputController*>(w.target));
    EXPECT_EQ(w.c->controlState, QXPlatformControl::QVPlatformControlInputState::Default);
    const float angle = w.target->platform->Angle();
    w.down(0.5f);
    w.frame();
    EXPECT_EQ(w.target->downCount, 1);
    EXPECT_EQ(w.target->dragCount, 1) << "the press frame drags too";
    EXPECT_EQ(w.c->controlState, QXPlatformControl::QVPlatformControlInputState::Spin);
    EXPECT_FLOAT_EQ(w.c->inputDownPosition.x, 0.5f * w.width());
    w.move(0.25f); // half of half the screen to the left
    w.frame();
    // Distance is measured from the press point in half widths, with left as positive: (0.5 -
    // 0.25) / 0.5 = 0.5. The left edge gives 1.0, which turns the platform 90 degrees.
    EXPECT_NEAR(w.target->lastDistance, 0.5f, 1e-5f);
    w.move(0.0f);
    w.frame();
    EXPECT_NEAR(w.target->lastDistance, 1.0f, 1e-5f);
    EXPECT_NEAR(angle_util::DeltaAngle(angle, w.target->platform->Angle()), 90.0f, 1e-3f);
    w.frame();
    // The four drags are the press frame, the two moves and one frame of holding still. The
    // release frame adds none.
    EXPECT_EQ(w.target->dragCount, 4);
    w.up(0.0f);
    w.frame();
    w.frames(3);
    EXPECT_EQ(w.target->downCount, 1);
    EXPECT_EQ(w.target->upCount, 1);
    EXPECT_EQ(w.target->dragCount, 4);
    EXPECT_FALSE(w.c->inputDown);
}

TEST(QXPlatformControl, ATargetWithoutTheInterfaceIsReportedAndIgnored) {
    ControlWorld w;
    auto* go = GameObject::Create("Bare");
    auto* control = go->AddComponent<QXPlatformControl>();
    // A Transform is a valid Component but has no input interface, so the delegate stays null and
    // the touch below never starts a press.
    control->target = Ref<Component>(&go->transform());
    w.frame();
    EXPECT_EQ(control->controlDelegate, nullptr);
    EXPECT_TRUE(w.h.logged("Target does not conform to interface"));
    w.down(0.5f);
    w.frame();
    EXPECT_FALSE(control->inputDown);
}

TEST(QXPlatformControl, TheBankHoldAreaIsTheMiddleOfTheBottomEdge) {
    ControlWorld w;
    struct Row {
        glm::vec2 p;
        bool in;
    };
    // Positions are fractions of the screen. Both side limits, 0.35 and 0.65, belong to the area,
    // while the upper limit 0.1 does not.
    const Row rows[] = {{{0.5f, 0.05f}, true},   {{0.35f, 0.0f}, true},   {{0.65f, 0.09f}, true},
                        {{0.34f, 0.05f}, false}, {{0.66f, 0.05f}, false}, {{0.5f, 0.1f}, false}};
    for (const Row& r : rows)
        EXPECT_EQ(w.c->PositionInBankHoldArea(r.p), r.in) << r.p.x << "," << r.p.y;
}
