// The early platform inputs driven by scripted touches on the virtual clock: the gesture spin on a
// platform (drag, slow and fast releases, the quarter-turn snap, taps, disabled input, no platform),
// the same spin on a bare object with its labels, the gesture maths, and the drag-to-rotate control
// with its ring of samples (the cancelled release, the ring text, the debug spin, no ZMPlatform).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/ui.hpp"
#include "game/core/GestureSpin.hpp"
#include "game/core/Platform.hpp"
#include "game/core/ZMMomentumPlatform.hpp"
#include "game/core/ZMPlatform.hpp"
#include "game/core/ZMPlatformController.hpp"
#include "game/core/ZMPlatformMomentumController.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

// The height in pixels is the same for every touch, so strokes are purely horizontal.
constexpr float kY = 700.0f;

// Takes x as a share of the screen width, which keeps the expected angles independent of
// resolution. Each call also runs a frame, so n calls take n/60 s; the speeds expected below
// depend on that.
struct Touches {
    testing_support::Harness& h;
    float px(float fraction) const { return fraction * static_cast<float>(input::screenWidth()); }
    void down(float x) {
        input::touchDown(0, {px(x), kY});
        h.frame();
    }
    void move(float x) {
        input::touchMove(0, {px(x), kY});
        h.frame();
    }
    void up(float x) {
        input::touchUp(0, {px(x), kY});
        h.frame();
    }
    // Down at `from`, `steps` frames of equal moves to `to`, then up where it is.
    void drag(float from, float to, int steps) {
        down(from);
        // The last move lands on `to` and the release repeats that point. drag(0.5, 0.8, 3) moves
        // to 0.6, 0.7 and 0.8.
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * static_cast<float>(i) / steps);
        up(to);
    }
};

float yawOf(const GameObject& go) { return go.transform().localEulerAngles().y; }

// The distance of an angle from the nearest multiple of 90 degrees.
float offQuarter(float a) { return std::fabs(std::remainder(a, 90.0f)); }

// Members are initialised in the order declared: the harness has to exist before the objects, and
// the Platform is on the object before the controller that turns it.
struct MomentumControllerWorld {
    testing_support::Harness h;
    Touches t{h};
    GameObject* go = GameObject::Create("Platform");
    Platform* platform = go->AddComponent<Platform>();
    ZMPlatformMomentumController* spin = go->AddComponent<ZMPlatformMomentumController>();
};

} // namespace

// ----- the gesture spin on a platform ----------------------------------------------------------------

TEST(ZMPlatformMomentumController, DragTurnsThePlatformBySensitivityTimesPowerPerScreenWidth) {
    MomentumControllerWorld w;
    w.t.down(0.5f);
    w.t.move(0.45f);
    w.t.move(0.4f); // a tenth of the screen to the left: 22 degrees up
    EXPECT_NEAR(w.platform->Angle(), 22.0f, 1e-3f);
    // The touch down and each of the two moves add one point.
    EXPECT_EQ(w.spin->PointCount(), 3);
    EXPECT_TRUE(w.spin->inputDown);
}

TEST(ZMPlatformMomentumController, SlowReleaseLeavesThePlatformWhereTheDragPutIt) {
    MomentumControllerWorld w;
    w.t.drag(0.5f, 0.4f, 30); // 0.2 screen widths a second
    EXPECT_FALSE(w.spin->inputDown);
    // 0.2 widths a second is far below the speed of 2 at which FormattedPower starts to give any
    // power, so the release adds no spin.
    EXPECT_EQ(w.spin->spinPower, 0.0f);
    w.h.frames(60);
    EXPECT_NEAR(w.platform->Angle(), 22.0f, 1e-3f);
}

TEST(ZMPlatformMomentumController, FastReleaseSpinsPowerQuarterTurnsAndSnapsOntoTheQuarterTurn) {
    struct Row {
        bool snap;
        float endAngle;
    };
    // 0.3 screen widths in 3 frames: 6 a second, power 1.5: 135 degrees from 294 (snapped to 180).
    for (const Row& r : {Row{true, 180.0f}, Row{false, 159.0f}}) {
        MomentumControllerWorld w;
        w.spin->snap = r.snap;
        // The drag to the right turns the platform by 0.3 x 220 = 66 degrees downwards, from 0 to
        // 294. The release then takes off another 1.5 x 90 = 135 and aims at 159.
        w.t.drag(0.5f, 0.8f, 3);
        EXPECT_NEAR(w.spin->spinStartPower, 135.0f, 1e-3f) << r.snap;
        EXPECT_NEAR(w.spin->targetEndAngle, 159.0f, 1e-2f);
        // The nearest quarter turn to 159 is 180. It is worked out in both rows, but the platform
        // comes to rest on it only when `snap` is set.
        EXPECT_FLOAT_EQ(w.spin->targetEndPerfectAngle, 180.0f);
        // The turning speed grows with power as well: 540 x 1.5 = 810 degrees a second.
        EXPECT_FLOAT_EQ(w.spin->currentSpinPerSecond, 540.0f * 1.5f);
        EXPECT_GT(w.spin->SpinProgress(), 0.0f);
        // Two seconds, well beyond what 135 degrees need.
        w.h.frames(120);
        EXPECT_EQ(w.spin->spinPower, 0.0f);
        EXPECT_NEAR(w.platform->Angle(), r.endAngle, 1e-2f) << r.snap;
    }
}

TEST(ZMPlatformMomentumController, ATapWithoutMovementGivesNoSpin) {
    MomentumControllerWorld w;
    // Starting away from 0 shows that the tap neither moves the platform nor resets it.
    w.platform->Angle(30.0f);
    w.t.down(0.5f);
    w.t.up(0.5f);
    w.h.frames(10);
    EXPECT_EQ(w.spin->spinPower, 0.0f);
    // A tap has no length, and a speed got by dividing zero by zero would turn the angle into NaN;
    // this check would catch it.
    EXPECT_TRUE(std::isfinite(w.platform->Angle()));
    EXPECT_NEAR(w.platform->Angle(), 30.0f, 1e-3f);
}

TEST(ZMPlatformMomentumController, DisabledInputStopsDragAndSpin) {
    MomentumControllerWorld w;
    w.t.drag(0.5f, 0.8f, 3);
    // Taken while the spin from the release is still under way; the exact comparison below means
    // that disabling input freezes it at once.
    const float a = w.platform->Angle();
    w.platform->inputDisabled = true;
    w.h.frames(30);
    EXPECT_FLOAT_EQ(w.platform->Angle(), a);
    // A fresh drag is ignored as well: it turns nothing and does not even count as a press.
    w.t.drag(0.5f, 0.2f, 5);
    EXPECT_FLOAT_EQ(w.platform->Angle(), a);
    EXPECT_FALSE(w.spin->inputDown);
}

TEST(ZMPlatformMomentumController, WithoutAPlatformItLogsOnceAndDoesNothing) {
    testing_support::Harness h;
    Touches t{h};
    auto* go = GameObject::Create("Bare");
    auto* spin = go->AddComponent<ZMPlatformMomentumController>();
    t.drag(0.5f, 0.8f, 3);
    // The second drag is there to show that the message is not repeated for each gesture or frame.
    t.drag(0.5f, 0.8f, 3);
    EXPECT_EQ(testing_support::countLogged("Missing component, QXPlatform"), 1);
    EXPECT_EQ(spin->PointCount(), 0);
    EXPECT_FLOAT_EQ(yawOf(*go), 0.0f);
}

TEST(ZMPlatformMomentumController, QueriesOnAnEmptyGestureAreSafe) {
    MomentumControllerWorld w;
    // Nothing has touched the screen yet, so distance, time and progress have no points to work
    // from and must all come out as 0.
    EXPECT_EQ(w.spin->PointCount(), 0);
    EXPECT_FLOAT_EQ(w.spin->GetSimpleDistance(), 0.0f);
    EXPECT_FLOAT_EQ(w.spin->GetSimpleTime(), 0.0f);
    EXPECT_FLOAT_EQ(w.spin->SpinProgress(), 0.0f);
    w.spin->PlatformAngle(45.0f);
    EXPECT_NEAR(w.spin->PlatformAngle(), 45.0f, 1e-3f);
}

// ----- the gesture maths ----------------------------------------------------------------------------

TEST(GestureSpin, FormattedPowerThresholdsScaleAndClamp) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        float speed, power;
    };
    // Speeds under 2 give nothing. Above that the ratio is not constant: 2 gives 0.5 and 6 gives
    // 1.5, a quarter each, while 3 gives only 0.6. Size is capped at 8, the sign is kept, and
    // infinity and NaN give 0 and not the cap.
    const Row rows[] = {{0.0f, 0.0f}, {1.9f, 0.0f},  {2.0f, 0.5f},    {3.0f, 0.6f}, {-3.0f, -0.6f},
                        {6.0f, 1.5f}, {40.0f, 8.0f}, {-40.0f, -8.0f}, {inf, 0.0f},  {std::nanf(""), 0.0f}};
    for (const Row& r : rows)
        EXPECT_NEAR(gesture_spin::FormattedPower(r.speed, 1.0f, 0.2f), r.power, 1e-5f) << r.speed;
    EXPECT_FLOAT_EQ(gesture_spin::FormattedPower(3.0f, 1.0f, 0.7f), 0.0f); // 0.6 is below the floor
}

TEST(GestureSpin, FinalStrokeStartsWhereTheLastDirectionChangeWasMarked) {
    testing_support::Harness h;
    const float w = static_cast<float>(input::screenWidth());
    struct Row {
        std::vector<float> xs;
        int start;
    };
    // Positions are shares of the width, and `start` is the index of the point where the last
    // stroke is taken to begin. In the fifth row the stroke ends leftwards, 0.8 to 0.5 to 0.2; the
    // step before it, 0.6 to 0.8, goes the other way, and its first point, index 2, is the one
    // marked.
    const Row rows[] = {
        {{}, 0},
        {{0.5f}, 0},
        {{0.5f, 0.9f}, 0},
        {{0.2f, 0.4f, 0.6f, 0.8f}, 0},                    // one direction: the whole drag
        {{0.3f, 0.45f, 0.6f, 0.8f, 0.5f, 0.2f}, 2},       // marked at 0.6, the walk runs out
        {{0.9f, 0.3f, 0.45f, 0.6f, 0.8f, 0.5f, 0.2f}, 0}, // marked, then stopped by the step from 0.9
        {{0.5f, 0.52f, 0.54f, 0.3f}, 0},                  // backward steps below the dead zone
    };
    for (const Row& r : rows) {
        std::vector<ZMInputPoint> pts;
        // Points are spaced 0.1 s apart and turned into pixels, since ZMInputPoint holds a pixel
        // position and a time.
        for (std::size_t i = 0; i < r.xs.size(); ++i)
            pts.emplace_back(glm::vec2(r.xs[i] * w, kY), static_cast<float>(i) * 0.1f);
        const auto [start, end] = gesture_spin::FinalStroke(pts, 0.1f);
        EXPECT_EQ(start, r.start) << r.xs.size();
        // The end is the last point whatever the start. An empty list gives 0 and 0, which are not
        // usable indices, so a caller has to check for it.
        EXPECT_EQ(end, r.xs.empty() ? 0 : static_cast<int>(r.xs.size()) - 1);
    }
    const ZMInputPoint a(glm::vec2(100.0f, kY), 1.0f), b(glm::vec2(300.0f, kY), 1.0f);
    EXPECT_FLOAT_EQ(gesture_spin::StrokeSpeed(a, b), 0.0f); // the same time: no speed
}

// ----- the gesture spin on its own transform ------------------------------------------------------

TEST(ZMMomentumPlatform, FastReleaseWritesTheFiguresSlowsAndEndsOnAQuarterTurn) {
    testing_support::Harness h;
    Touches t{h};
    auto* go = GameObject::Create("Spinner");
    auto* spin = go->AddComponent<ZMMomentumPlatform>();
    auto* labels = GameObject::Create("Labels");
    spin->powerLabel = Ref<ui::Text>(labels->AddComponent<ui::Text>());
    // The two labels sit on separate objects, one Text each.
    spin->spinPowerLabel = Ref<ui::Text>(GameObject::Create("Spin")->AddComponent<ui::Text>());
    t.drag(0.5f, 0.8f, 3);
    const std::string& figures = spin->powerLabel->text;
    // rfind with position 0 can only match at the very beginning, so this is a "starts with" test.
    EXPECT_EQ(figures.rfind("Simple Power: 0.3", 0), 0u) << figures;
    // The figures after each name, in order: 6 screen widths a second, power 1.5.
    const char* names[] = {
        "\nTime: ", "\nPower/Time:", "\nGesturePower:", "\nGestureTime:", "\nGestureDT:", "\nFormattedGDT:"};
    const float values[] = {0.05f, 6.0f, 0.3f, 0.05f, 6.0f, 1.5f};
    std::size_t at = 0;
    // Each search goes on from where the last one ended, which makes the order part of the test.
    // The leading newline keeps "Time:" from matching inside "GestureTime:".
    for (int i = 0; i < 6; ++i) {
        at = figures.find(names[i], at);
        ASSERT_NE(at, std::string::npos) << names[i] << " in " << figures;
        at += std::string(names[i]).size();
        // stof reads the number at this place and ignores the text after it.
        EXPECT_NEAR(std::stof(figures.substr(at)), values[i], 1e-4f) << names[i];
    }
    EXPECT_NEAR(spin->spinStartPower, 135.0f, 1e-3f);
    // Four seconds, enough for the spin to slow down and settle.
    h.frames(240);
    EXPECT_EQ(spin->spinPower, 0.0f);
    EXPECT_LT(offQuarter(spin->PlatformAngle()), 1e-2f) << spin->PlatformAngle();
    // The label is still written when the spin stops, so it ends at "0" and not at the last moving
    // value.
    EXPECT_EQ(spin->spinPowerLabel->text, "0");
    EXPECT_TRUE(h.logged("SLOOWWW"));
}

TEST(ZMMomentumPlatform, WithoutLabelsItSpinsAndSaysOnceWhichLabelIsMissing) {
    testing_support::Harness h;
    Touches t{h};
    auto* go = GameObject::Create("Spinner");
    auto* spin = go->AddComponent<ZMMomentumPlatform>();
    t.drag(0.5f, 0.8f, 3);
    h.frames(240);
    // A second release uses both labels again, and the counts below must still be 1.
    t.drag(0.5f, 0.8f, 3);
    h.frames(10);
    EXPECT_EQ(testing_support::countLogged("ZMMomentumPlatform: no powerLabel set"), 1);
    EXPECT_EQ(testing_support::countLogged("ZMMomentumPlatform: no spinPowerLabel set"), 1);
    // The missing labels do not hold back the spin.
    EXPECT_NE(spin->spinStartPower, 0.0f);
}

// ----- the drag-to-rotate control -------------------------------------------------------------------

namespace {
// ZMPlatform has to be added before the controller, which looks for it as soon as it is added and
// logs if it is not there.
struct DragWorld {
    testing_support::Harness h;
    Touches t{h};
    GameObject* go = GameObject::Create("DragPlatform");
    ZMPlatform* platform = go->AddComponent<ZMPlatform>();
    ZMPlatformController* ctl = go->AddComponent<ZMPlatformController>();
};
} // namespace

TEST(ZMPlatformController, DragTurnsInFourAndAHalfDegreeSteps) {
    DragWorld w;
    w.t.down(0.5f);
    EXPECT_TRUE(w.ctl->InputDown());
    // A full screen width is worth 180 degrees, so 0.05 of it is 9.
    w.t.move(0.45f); // 9 degrees
    EXPECT_NEAR(w.ctl->Angle(), 9.0f, 1e-3f);
    // 0.09 x 180 = 16.2, and 16.2 / 4.5 = 3.6 rounds to 4 steps, or 18 degrees. The controller
    // keeps the unrounded 16.2, so rounding errors do not add up over a drag.
    w.t.move(0.41f); // 16.2 degrees shows as 18
    EXPECT_NEAR(w.ctl->platformAngle, 16.2f, 1e-3f);
    EXPECT_NEAR(w.platform->Angle(), 18.0f, 1e-3f);
}

TEST(ZMPlatformController, AReleaseWhoseNewestSamplesAreSmallGivesNoSpin) {
    DragWorld w;
    w.t.down(0.5f);
    w.t.move(0.4f);
    w.t.move(0.3f);
    w.t.move(0.2f); // fast: 18 degrees a frame
    // No movement here and none in the next frame: the newest samples are zero, which cancels the
    // spin although the earlier ones were 18 degrees each.
    w.t.move(0.2f);
    w.h.frame(); // the finger rests two frames
    w.t.up(0.2f);
    w.h.frames(3);
    EXPECT_FALSE(w.ctl->InputDown());
    EXPECT_EQ(w.ctl->momentumCounter, 0.0f);
    // 0.3 x 180 = 54 is exactly twelve steps of 4.5, so the platform shows the dragged angle
    // unchanged.
    EXPECT_NEAR(w.platform->Angle(), 54.0f, 1e-3f);
    EXPECT_EQ(testing_support::countLogged("Spin 0 [5]"), 1);
}

TEST(ZMPlatformController, AMovingReleaseKeepsTurningAndRunsDown) {
    DragWorld w;
    w.t.down(0.5f);
    w.t.move(0.4f);
    w.t.move(0.3f);
    w.t.move(0.2f);
    // Released straight after the last move, with no resting frames to cancel the spin.
    w.t.up(0.2f);
    w.h.frames(60);
    EXPECT_EQ(w.ctl->momentumCounter, 0.0f);
    // The release's momentum of 97.2 turns it on by about 30 degrees while it halves each frame.
    EXPECT_GT(w.ctl->platformAngle, 54.0f + 20.0f);
    EXPECT_LT(w.ctl->platformAngle, 54.0f + 40.0f);
    EXPECT_NEAR(w.platform->Angle(), std::nearbyint(w.ctl->platformAngle / 4.5f) * 4.5f, 1e-3f);
}

TEST(ZMPlatformController, RingTextOrderAndTheCancelledReleaseChecks) {
    DragWorld w;
    // Set before the first frame, so that Start makes the ring with three places.
    w.ctl->sampleSize = 3;
    w.h.frame(); // Start sizes the ring again
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f})
        w.ctl->AddSample(v);
    // The fourth sample pushes out the 1, and the text lists the rest from oldest to newest after
    // the ring's size.
    EXPECT_EQ(w.ctl->SampleText(), "[3]2, 3, 4");
    EXPECT_FLOAT_EQ(w.ctl->SampleTotal(), 9.0f);
    EXPECT_FLOAT_EQ(w.ctl->SampleAverage(), 3.0f);
    EXPECT_FALSE(w.ctl->IsReleaseCancelled());
    // Asking for more resting samples than the ring can hold counts as cancelled and is logged.
    w.ctl->nullEndSampleCount = 4;
    w.ctl->ClearSamples();
    EXPECT_TRUE(w.ctl->IsReleaseCancelled());
    EXPECT_TRUE(w.h.logged("nullEndSampleCount is larger than the sample size"));
    // With no places in the ring, adding a sample must store nothing and the average must not
    // divide by zero. Start is called by hand to apply the new size.
    w.ctl->sampleSize = 0;
    w.ctl->Start();
    w.ctl->AddSample(1.0f);
    EXPECT_EQ(w.ctl->SampleText(), "[NULL]");
    EXPECT_TRUE(w.ctl->IsReleaseCancelled());
    EXPECT_FLOAT_EQ(w.ctl->SampleAverage(), 0.0f);
}

TEST(ZMPlatformController, SpaceGivesTheDebugSpin) {
    DragWorld w;
    input::pressKey(input::Key::Space);
    w.h.frame();
    // The key's frame only sets the momentum; turning begins in the next one, which also halves it
    // from 180 to 90.
    EXPECT_FLOAT_EQ(w.ctl->momentumCounter, 180.0f);
    w.h.frame(); // 180 x 10 degrees a second for a frame
    EXPECT_NEAR(w.ctl->platformAngle, 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w.ctl->momentumCounter, 90.0f);
}

TEST(ZMPlatformController, WithoutAZMPlatformItLogsAndTurnsNothing) {
    testing_support::Harness h;
    Touches t{h};
    auto* go = GameObject::Create("Bare");
    auto* ctl = go->AddComponent<ZMPlatformController>();
    // The message is there before any frame has run, so the lookup happens while the component is
    // being added.
    EXPECT_TRUE(h.logged("Missing component, ZMPlatform"));
    // A drag that would turn a platform by 54 degrees leaves both the controller's angle and the
    // object at 0.
    t.drag(0.5f, 0.2f, 3);
    h.frames(10);
    EXPECT_FLOAT_EQ(ctl->Angle(), 0.0f);
    EXPECT_FLOAT_EQ(yawOf(*go), 0.0f);
}
