// The spin-throw input in its development scene over the game scene, driven by scripted touches on the
// virtual clock: throw powers, the cap, idle and spinning presses, spin builds and their countdown,
// the pause, and the guards against a throw over no time and a spin that is no longer a number.
#include <gtest/gtest.h>

#include <cmath>

#include "diagnostics/DeviceLog.hpp"
#include "framework/BRVPerformance.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/IDeviceLog.hpp"
#include "game/core/PlatformWheelMomentumSpinThrow.hpp"
#include "scenes/AltPlatformScenes.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;
using angle_util::DeltaAngle;

namespace {

struct SpinThrowWorld : GameWorld {
    PlatformWheelMomentumSpinThrow* st = nullptr;
    QXPlatform* own = nullptr;
    SpinThrowWorld() {
        eng::scene::load(alt_platform_scenes::kSpinThrow, eng::scene::LoadMode::Additive);
        frame();
        st = FindObjectOfType<PlatformWheelMomentumSpinThrow>();
        own = st ? st->GetComponent<QXPlatform>() : nullptr;
        own->SetPlatformAngle(180.0f, false);
    }
    // A touch resting at x for n frames after its press frame.
    void press(float x, int restFrames) {
        down(x);
        frame();
        frames(restFrames);
    }
    void release(float x) {
        up(x);
        frame();
    }
    // A platform spinning at `power`, as if a throw to the right (positive spin) had started it.
    void spinning(float power) {
        st->spinPower = power;
        st->lastSpinDirection = 1;
    }
};

} // namespace

TEST(PlatformWheelMomentumSpinThrow, StandsInPlaceOfTheLiveInputAndLogsToTheDeviceLog) {
    SpinThrowWorld w;
    ASSERT_NE(w.st, nullptr);
    EXPECT_EQ(w.own->GetComponent<PlatformWheelMomentum>(), nullptr);
    EXPECT_NE(dynamic_cast<IDeviceLog*>(w.st->deviceLog.get()), nullptr);
    w.press(0.5f, 0);
    EXPECT_TRUE(w.h.logged("Down - Idle"));
    EXPECT_TRUE(w.h.logged("Down___SpinPowerOverMinimum = False"));
    const std::string& device = BRV::Dbg::DeviceLog::CurrentDeviceLog().LogString();
    EXPECT_NE(device.find("Down - Idle"), std::string::npos) << device;
    EXPECT_EQ(device.find("Down___SpinPowerOverMinimum"), std::string::npos) << "platform log only";
}

TEST(PlatformWheelMomentumSpinThrow, ThrowPowersAreSquaredAboveTheMinimum) {
    SpinThrowWorld w;
    struct Row {
        float speed, power;
        bool weak;
    };
    const Row rows[] = {{0.8f, 0.0f, true},    {0.0f, 0.0f, true},      {1.8f, 1.0f, false},
                        {4.0f, 10.24f, false}, {-4.0f, -10.24f, false}, {1.5f, 0.49f, true},
                        {40.0f, 800.0f, false}};
    for (const Row& r : rows) {
        bool weak = false;
        EXPECT_NEAR(w.st->FormatGesturePower(r.speed, weak), r.power, 1e-4f) << r.speed;
        EXPECT_EQ(weak, r.weak) << r.speed;
    }
    PlatformWheelMomentumSpinThrow::LowPowerSpinsEnabled = true;
    bool weak = false;
    EXPECT_NEAR(w.st->FormatGesturePower(2.8f, weak), 2.0f, 1e-4f) << "linear while low powers are kept";
    EXPECT_TRUE(w.h.logged("Slow spin"));
}

TEST(PlatformWheelMomentumSpinThrow, AFlingOverTheLastOneWayRunSpinsUnderTheCap) {
    SpinThrowWorld w;
    w.h.seconds(1.0f); // past the first second of game time, which counts as just after a build
    w.press(0.5f, 0);
    for (float x : {0.45f, 0.5f, 0.6f, 0.7f, 0.8f}) { // back left, then a run to the right
        w.move(x);
        w.frame();
    }
    w.release(0.8f);
    // The run reaches back to the turning sample (0.45); the newest (0.8) only gives the direction:
    // 0.25 widths over 3 frames = 5 widths a second.
    EXPECT_FLOAT_EQ(w.st->endPoints[0].ViewportX(), 0.45f);
    EXPECT_FLOAT_EQ(w.st->endPoints[1].ViewportX(), 0.7f);
    const float a = 5.0f - 0.8f;
    EXPECT_NEAR(w.st->spinStartPower, a * a * 90.0f, 2.0f);
    ASSERT_GT(w.st->spinPower, 500.0f);
    const float before = w.own->Angle();
    w.frame();
    EXPECT_NEAR(DeltaAngle(before, w.own->Angle()), -500.0f * time::deltaTime(), 1e-3f);
    const float p = w.st->spinPower;
    w.frames(60);
    EXPECT_LT(w.st->spinPower, p * 0.35f) << "about 70 percent lost in a second";
}

TEST(PlatformWheelMomentumSpinThrow, ThrowOverNoTimeGivesNoSpinNeverInfinity) {
    SpinThrowWorld w;
    w.press(0.5f, 0);
    for (float x : {0.6f, 0.7f, 0.9f}) {
        w.move(x);
        w.frame();
    }
    // Samples with one time: the gesture has no duration, and the whole drag went nowhere.
    for (auto& s : w.st->inputPointArray)
        s.time = 1.0f;
    w.st->inputLastX = w.st->inputDownX;
    w.release(0.9f);
    EXPECT_EQ(w.st->spinPower, 0.0f);
    w.frames(3);
    EXPECT_TRUE(std::isfinite(w.own->Angle()));
}

TEST(PlatformWheelMomentumSpinThrow, ASpinThatIsNoNumberStopsWithoutReachingTheTransform) {
    SpinThrowWorld w;
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        w.st->spinPower = bad;
        w.frames(2);
        EXPECT_EQ(w.st->spinPower, 0.0f);
        EXPECT_TRUE(std::isfinite(w.own->Angle()));
        const glm::quat r = w.own->transform().localRotation;
        EXPECT_TRUE(std::isfinite(r.w) && std::isfinite(r.y));
    }
}

TEST(PlatformWheelMomentumSpinThrow, ASlowPlatformIsIdleAndAStoppingTouchDropsTheSpin) {
    SpinThrowWorld w;
    w.st->spinPower = 4.0f;
    w.press(0.5f, 0);
    EXPECT_FALSE(w.st->shouldSnapToAngle);
    EXPECT_TRUE(w.h.logged("Down - Idle"));
    w.release(0.5f);
    w.spinning(300.0f);
    w.press(0.5f, 5);
    EXPECT_TRUE(w.st->shouldSnapToAngle);
    EXPECT_FLOAT_EQ(w.st->spinPower, 300.0f) << "kept while the finger stands";
    w.release(0.5f);
    EXPECT_EQ(w.st->spinPower, 0.0f);
    EXPECT_FALSE(w.st->shouldSnapToAngle);
    EXPECT_TRUE(w.h.logged("Up - DownSpin+Up (NoThrow)"));
}

TEST(PlatformWheelMomentumSpinThrow, AQuickSwipeWithTheSpinBuildsAndAddsTheOldSpin) {
    SpinThrowWorld w;
    w.spinning(300.0f);
    w.press(0.5f, 5); // 0.1 s after the touch
    w.move(0.5f + 26.0f / w.width());
    w.frame();
    ASSERT_TRUE(w.st->isBuildingMomentumWithSpin);
    EXPECT_TRUE(w.h.logged("Move - Lock Throw"));
    EXPECT_FLOAT_EQ(w.st->remainingSpinPower, 300.0f);
    EXPECT_NEAR(w.st->spinPower / 300.0f, 1.0f - 0.1f / 0.45f, 0.03f);
    EXPECT_NEAR(w.st->MaximumSpinDegreesPerSecond(), 1000.0f, 10.0f);
    const float before = w.own->Angle();
    w.frame(); // the finger rests: the spin keeps turning the platform
    EXPECT_LT(DeltaAngle(before, w.own->Angle()), -1.0f);
    for (int i = 1; i <= 3; ++i) {
        w.move(0.5f + 26.0f / w.width() + 0.06f * static_cast<float>(i));
        w.frame();
    }
    w.release(0.5f + 26.0f / w.width() + 0.18f);
    EXPECT_GT(w.st->spinStartPower, 10.0f);
    // The release frame already ran one decay step.
    EXPECT_NEAR(w.st->spinPower, (w.st->spinStartPower + 300.0f) * BRVPerformance::Scale(0.3f), 1e-2f);
    EXPECT_FALSE(w.st->isBuildingMomentumWithSpin);
    w.h.seconds(0.5f);
    EXPECT_NEAR(w.st->MaximumSpinDegreesPerSecond(), 1000.0f - 500.0f * 0.5f, 60.0f);
    w.h.seconds(0.7f);
    EXPECT_FLOAT_EQ(w.st->MaximumSpinDegreesPerSecond(), 500.0f);
}

TEST(PlatformWheelMomentumSpinThrow, ALateSwipeCancelsTheLockAndDrags) {
    SpinThrowWorld w;
    w.spinning(300.0f);
    w.press(0.5f, 30); // 0.5 s
    const float stood = w.own->Angle();
    w.move(0.5f + 30.0f / w.width());
    w.frame();
    EXPECT_FALSE(w.st->isBuildingMomentumWithSpin);
    EXPECT_TRUE(w.st->isDragging);
    EXPECT_EQ(w.st->remainingSpinPower, 0.0f);
    EXPECT_TRUE(w.h.logged("Move - Cancel lock, no momentum | build | MomentumBuildDegrade"));
    EXPECT_TRUE(w.h.logged("SPINCOUNT = 0, CANCEL LOCK"));
    w.move(0.4f);
    w.frame();
    EXPECT_NEAR(std::fmod(w.own->Angle(), 4.5f), 0.0f, 1e-3f);
    EXPECT_GT(std::fabs(DeltaAngle(stood, w.own->Angle())), 10.0f) << "dragged from where it stood";
}

TEST(PlatformWheelMomentumSpinThrow, ABuildTurnsIntoADragSoonerAgainstTheSpin) {
    struct Row {
        float step;    // finger x change a frame, pixels
        int stillOn;   // frames after the build it still runs
        int goneAfter; // frames after which it became a drag
    };
    const Row rows[] = {{-12.0f, 5, 10}, {0.0f, 55, 65}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        SpinThrowWorld w;
        w.spinning(300.0f);
        w.press(0.5f, 2);
        float x = 0.5f * w.width() + 26.0f;
        input::touchMove(0, {x, 700.0f});
        w.frame();
        ASSERT_TRUE(w.st->isBuildingMomentumWithSpin);
        for (int i = 1; i <= r.goneAfter; ++i) {
            x += r.step;
            input::touchMove(0, {x, 700.0f});
            w.frame();
            if (i == r.stillOn) {
                EXPECT_TRUE(w.st->isBuildingMomentumWithSpin) << i;
            }
        }
        EXPECT_FALSE(w.st->isBuildingMomentumWithSpin);
        EXPECT_EQ(w.st->spinPower, 0.0f);
    }
}

TEST(PlatformWheelMomentumSpinThrow, NothingMovesWhileInputIsDisabledAndTheSpinResumes) {
    SpinThrowWorld w;
    w.spinning(300.0f);
    w.own->SetInputDisabled(true);
    const float a = w.own->Angle();
    w.frames(10);
    EXPECT_FLOAT_EQ(w.own->Angle(), a);
    EXPECT_FLOAT_EQ(w.st->spinPower, 300.0f);
    w.press(0.5f, 0);
    EXPECT_FALSE(w.st->touchDown) << "a press while disabled is not seen";
    w.release(0.5f);
    w.own->SetInputDisabled(false);
    w.frame();
    EXPECT_NE(w.own->Angle(), a);
    EXPECT_LT(w.st->spinPower, 300.0f);
}
