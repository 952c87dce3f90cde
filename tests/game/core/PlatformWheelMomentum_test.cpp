// The spin input, driven by scripted touches on the virtual clock: drag steps, fling power, decay and
// the turn cap, stopping and snapping, one-frame taps, spin points, the bounce chain and pauses.
#include <gtest/gtest.h>

#include <cmath>

#include "eng/app.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;

namespace {
// A frame's turn at the cap of 800 degrees a second.
constexpr float kFrame = 1.0f / 60.0f;

struct RunningTutorial : ZMTutorialManager {
    RunningTutorial() { tutorialRunning = true; }
};
} // namespace

TEST(PlatformWheelMomentum, DragTurnsInFourAndAHalfDegreeSteps) {
    GameWorld w;
    w.platform->SetPlatformAngle(0.0f, false);
    EXPECT_NEAR(w.spin->DeviceSensitivity(), 2.5657f, 1e-3f); // 1080 px at 420 dpi
    w.down(0.5f);
    w.frame();
    w.move(0.4f); // a tenth of the screen to the left
    w.frame();
    EXPECT_FLOAT_EQ(w.platform->Angle(), 27.0f); // RoundTo(25.66, 4.5)
    w.move(0.6f);                                // to the right: lower angles
    w.frame();
    // The finger moved 0.2 since the last frame but is only 0.1 right of where it went down.
    // Adding up per-frame moves would give 27 - 49.5, or 337.5; 333 shows the angle is worked out
    // afresh from the touch-down point.
    EXPECT_FLOAT_EQ(w.platform->Angle(), 333.0f); // RoundTo(-25.66, 4.5) = -27
    w.up(0.6f);
    w.frame();
    EXPECT_FALSE(w.spin->IsInputDown());
}

TEST(PlatformWheelMomentum, TopBandIgnoresATouchUntilItSlidesBelow) {
    GameWorld w;
    w.platform->SetPlatformAngle(0.0f, false);
    const float top = static_cast<float>(input::screenHeight()) - 50.0f;
    input::touchDown(0, {0.5f * w.width(), top});
    w.frame();
    EXPECT_FALSE(w.spin->touchDown);
    input::touchMove(0, {0.4f * w.width(), top});
    w.frame();
    EXPECT_FLOAT_EQ(w.platform->Angle(), 0.0f);
    input::touchMove(0, {0.4f * w.width(), 700.0f});
    w.frame();
    EXPECT_TRUE(w.spin->touchDown);
    // The drag starts from where the finger entered the usable area, not from 0.5 where it first
    // landed, so the slide inside the band never turns into a jump of the platform.
    EXPECT_FLOAT_EQ(w.spin->inputDownPoint.position.x, 0.4f * w.width());
}

// Speeds are in screen widths a second. Below 2 there is no power; from 2 the power is the speed
// less 1; by 3.5 that difference is squared, so 3.5 gives 2.5 x 2.5 = 6.25. The sign of the speed
// is kept, and 40 would give 39 x 39 = 1521 but stops at 800.
TEST(PlatformWheelMomentum, FlingPowerThresholdsAndTheSquaredPower) {
    GameWorld w;
    struct Row {
        float speed, power;
    };
    const Row rows[] = {{1.9f, 0.0f},  {-1.9f, 0.0f},   {2.0f, 1.0f},  {3.0f, 2.0f},    {3.4f, 2.4f},
                        {3.5f, 6.25f}, {-3.5f, -6.25f}, {6.0f, 25.0f}, {40.0f, 800.0f}, {0.0f, 0.0f}};
    for (const Row& r : rows)
        EXPECT_FLOAT_EQ(w.spin->FormatGesturePower(r.speed), r.power) << r.speed;
}

// Release power is in quarter turns a second: speed 3 gives power 2, and 2 x 90 = 180 degrees a
// second. A rightward fling has positive power and lowers the angle.
TEST(PlatformWheelMomentum, FlingSpinsAtTheReleaseSpeedAndDecaysPerFrame) {
    GameWorld w;
    w.platform->SetPlatformAngle(180.0f, false);
    // Three frames of 0.05 screen widths to the right: 3 screen widths a second.
    w.drag(0.5f, 0.65f, 3);
    // The release frame already ran one spin step.
    EXPECT_NEAR(w.spin->spinStartPower, 180.0f, 0.01f);
    EXPECT_NEAR(w.spin->spinPower, 180.0f * 0.97f, 0.01f);
    const float a = w.platform->Angle();
    w.frame();
    EXPECT_NEAR(w.spin->spinPower, 180.0f * 0.97f * 0.97f, 0.01f);
    // The power decays before the platform turns, so this frame's turn uses the value already
    // multiplied by 0.97 twice. Turning first would use a single 0.97 and miss the tolerance.
    EXPECT_NEAR(w.platform->Angle(), a - 180.0f * 0.97f * 0.97f * kFrame, 1e-3f);
    // It runs out once the power is 1 degree a second or less.
    w.frames(300);
    EXPECT_FALSE(w.spin->IsSpinning());
    const float rest = w.platform->Angle();
    w.frames(10);
    EXPECT_FLOAT_EQ(w.platform->Angle(), rest);
}

TEST(PlatformWheelMomentum, TurnRateIsCappedWhileThePowerStaysHigh) {
    GameWorld w;
    w.platform->SetPlatformAngle(180.0f, false);
    w.drag(0.3f, 0.6f, 3); // 6 screen widths a second: 25 quarter turns a second
    EXPECT_NEAR(w.spin->spinStartPower, 2250.0f, 0.1f);
    const float a = w.platform->Angle();
    w.frame();
    // The remainder brings the difference into -180 to 180, so the check still holds if the angle
    // wraps through 0 during the frame. The capped turn is 800 / 60, about 13.3 degrees.
    EXPECT_NEAR(std::remainder(a - w.platform->Angle(), 360.0f), 800.0f * kFrame, 1e-3f);
    // The cap limits only the turn, not the stored power, which is still above 2000 here. A harder
    // fling therefore stays at full rate for longer before it visibly slows.
    EXPECT_GT(w.spin->spinPower, 800.0f);
}

// A slow drag of `slowFrames` frames at 0.002 screen widths a frame ending in a three-frame flick of 0.05
// a frame: a long slow part spins by the last frame's speed, a short one averages the flick with it.
TEST(PlatformWheelMomentum, SlowDragEndingInAFlick) {
    struct Case {
        const char* what;
        int slowFrames;
        float spinStartPower, tolerance;
    };
    // The long case averages 0.23 widths over 43 frames, about 0.32 a second, which would give no
    // spin at all; 180 can only come from the last frame's 3 a second. The short case averages
    // about 0.78 a second, under the threshold of 2, so it must give exactly 0.
    for (const Case& c : {Case{"a long slow drag spins by the last frame", 40, 180.0f, 0.5f},
                          Case{"0.17 screen widths over 13 frames is below 2 a second", 10, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.what);
        GameWorld w;
        w.platform->SetPlatformAngle(180.0f, false);
        w.down(0.2f);
        w.frame();
        float x = 0.2f;
        for (int i = 0; i < c.slowFrames + 3; ++i) {
            x += i < c.slowFrames ? 0.002f : 0.05f;
            w.move(x);
            w.frame();
        }
        w.up(x);
        w.frame();
        EXPECT_NEAR(w.spin->spinStartPower, c.spinStartPower, c.tolerance);
    }
}

TEST(PlatformWheelMomentum, OneFrameTapStopsASpinWhereItIs) {
    GameWorld w;
    w.platform->SetPlatformAngle(30.0f, false);
    w.spin->spinPower = 300.0f;
    w.frame();
    // Down and up are both sent before the next frame, so the touch begins and ends within a
    // single frame.
    w.down(0.5f);
    w.up(0.5f);
    w.frame();
    const float stopped = w.platform->Angle();
    EXPECT_EQ(w.spin->spinPower, 0.0f);
    w.frame();
    EXPECT_FALSE(w.spin->shouldSnapToAngle);
    w.frames(60);
    EXPECT_FLOAT_EQ(w.platform->Angle(), stopped);
    EXPECT_EQ(w.spin->spinPower, 0.0f);
}

// Positive power lowers the angle, so the target of 90 lies against the direction of the spin.
// From 32 the snap takes about 1.2 x 58 / 45 = 1.55 seconds.
TEST(PlatformWheelMomentum, HeldTouchSnapsToTheChosenQuarterTurn) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Red); // piece 1 at 90
    w.platform->SetPlatformAngle(32.0f, false);
    w.spin->spinPower = 300.0f;
    w.down(0.5f);
    w.frame();
    // The duration is checked against the start angle the snap recorded, so the test need not
    // assume whether the spin moved the platform in the touch-down frame.
    const float a = w.spin->snapToAngleStartAngle;
    EXPECT_FLOAT_EQ(w.spin->snapToAngle, 90.0f);
    // 58 degrees behind the spin: 45 degrees a second, stretched by 1.2.
    EXPECT_NEAR(w.spin->snapToAngleDuration, 1.2f * (90.0f - a) / 45.0f, 1e-4f);
    EXPECT_TRUE(w.sounds("Stop") >= 1 && w.sounds("LockIn") >= 1);
    w.h.seconds(w.spin->snapToAngleDuration + 0.1f);
    EXPECT_FLOAT_EQ(w.platform->Angle(), 90.0f);
    w.up(0.5f);
    w.frame();
    EXPECT_EQ(w.spin->spinPower, 0.0f);
}

TEST(PlatformWheelMomentum, ReleasedSnapWaitsForTheNextTouchAndThenCompletes) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Red);
    w.platform->SetPlatformAngle(32.0f, false);
    w.spin->spinPower = 300.0f;
    w.down(0.5f);
    w.frame();
    // Half a second is well short of the 1.55 or so that this snap needs, so the release catches
    // it partway.
    w.h.seconds(0.5f);
    w.up(0.5f);
    w.frame();
    const float partway = w.platform->Angle();
    EXPECT_GT(partway, 32.0f);
    EXPECT_LT(partway, 90.0f);
    EXPECT_TRUE(w.spin->shouldSnapToAngle);
    w.h.seconds(2.0f);
    EXPECT_FLOAT_EQ(w.platform->Angle(), partway) << "a pending snap only moves under a touch";
    w.down(0.505f);
    w.frame();
    // More than the whole snap duration has gone by since the snap began, so the first held frame
    // lands on 90 at once instead of easing over the rest.
    EXPECT_FLOAT_EQ(w.platform->Angle(), 90.0f);
}

TEST(PlatformWheelMomentum, MovingASnappingTouchTurnsItIntoADrag) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Red);
    w.platform->SetPlatformAngle(32.0f, false);
    w.spin->spinPower = 300.0f;
    // Set above zero so that the 0 expected below proves the drag cleared it.
    w.spin->bounceCount = 3;
    w.down(0.5f);
    w.frame();
    w.move(0.5f + 30.0f / w.width()); // 30 pixels
    w.frame();
    EXPECT_FALSE(w.spin->shouldSnapToAngle);
    EXPECT_EQ(w.spin->bounceCount, 0);
}

TEST(PlatformWheelMomentum, SpinsArePointsEachTimeTheTouchDownAngleIsPassed) {
    GameWorld w;
    w.platform->SetPlatformAngle(10.0f, false);
    // No touch is made in this test, so the values a touch would leave are set by hand: down angle
    // 0 and platform at 10 give a previous delta of 10.
    w.spin->inputDownAngle = 0.0f;
    w.spin->previousSpinAngleDelta = 10.0f;
    w.spin->spinPower = 3000.0f;
    int wraps = 0;
    float last = w.platform->Angle();
    // At 0.97 a frame, 3000 falls to 1 in about 263 frames, so the spin ends the loop and 600 is
    // only a guard.
    for (int i = 0; i < 600 && w.spin->IsSpinning(); ++i) {
        w.frame();
        const float now = w.platform->Angle();
        if (now > last) ++wraps; // turning down through 0 jumps to just below 360
        last = now;
    }
    // Without this, a platform that never wrapped would pass the next check with 0 equal to 0.
    EXPECT_GE(wraps, 2);
    EXPECT_EQ(w.spin->spinCount, wraps) << "passing 180 (the opposite angle) scores nothing";
}

TEST(PlatformWheelMomentum, FirstRightwardFlingScoresASpinAtOnce) {
    GameWorld w;
    w.platform->SetPlatformAngle(180.0f, false);
    w.drag(0.5f, 0.65f, 3);
    // The platform has turned only some 43 degrees by now, 40.5 from the drag and about 3 from the
    // release frame, so this point does not stand for a full turn.
    EXPECT_EQ(w.spin->spinCount, 1);
}

TEST(PlatformWheelMomentum, PausedGameHoldsTheSpinAndResumesIt) {
    GameWorld w;
    w.platform->SetPlatformAngle(100.0f, false);
    w.spin->spinPower = 400.0f;
    w.frame();
    w.gm->paused = true;
    time::setTimeScale(0.0f);
    const float a = w.platform->Angle();
    const float power = w.spin->spinPower;
    w.frames(30);
    EXPECT_FLOAT_EQ(w.platform->Angle(), a);
    // Checked apart from the angle: a spin that kept decaying while time stood still would leave
    // the angle alone but resume weaker.
    EXPECT_FLOAT_EQ(w.spin->spinPower, power);
    w.gm->paused = false;
    time::setTimeScale(1.0f);
    w.frames(2);
    EXPECT_LT(w.spin->spinPower, power);
    EXPECT_NE(w.platform->Angle(), a);
}

TEST(PlatformWheelMomentum, GlobalPauseLetsGoOfTheTouch) {
    GameWorld w;
    w.down(0.5f);
    w.frame();
    // No frame runs between this call and the checks, so the touch has to be dropped inside the
    // event itself.
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_TRUE(w.h.logged("Platform paused - True"));
    EXPECT_FALSE(w.spin->touchDown);
    EXPECT_EQ(w.spin->PointCount(), 0);
    // The pause was raised through a static call, so the test also ends it before leaving.
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
}

TEST(PlatformWheelMomentum, BounceChainCountsBouncesTheFingerLeftAlone) {
    GameWorld w;
    QXGameManager::OnShapeBounced.raise();
    QXGameManager::OnShapeBounced.raise();
    EXPECT_EQ(w.spin->BounceChainCount(), 2);
    QXGameManager::OnShapeBounceMissed.raise();
    EXPECT_EQ(w.spin->BounceChainCount(), 0);
    QXGameManager::OnShapeBounced.raise();
    w.drag(0.5f, 0.45f, 2);
    EXPECT_EQ(w.spin->BounceChainCount(), 0) << "a drag empties it";
    // A touch seen for one frame leaves it.
    QXGameManager::OnShapeBounced.raise();
    // A press and release within one frame is a tap, not a drag, so the one bounce just counted
    // stays.
    w.down(0.5f);
    w.up(0.5f);
    w.frames(2);
    EXPECT_EQ(w.spin->BounceChainCount(), 1);
}

TEST(PlatformWheelMomentum, TutorialBouncesDoNotLengthenTheChain) {
    GameWorld w;
    ZMTutorialManager::Instance()->tutorialRunning = true; // the scene's manager
    w.frame();
    QXGameManager::OnShapeBounced.raise();
    EXPECT_EQ(w.spin->BounceChainCount(), 0);
}

TEST(PlatformWheelMomentum, NewGameOrRestartDropsAPendingSnap) {
    GameWorld w;
    w.spin->shouldSnapToAngle = true;
    BRVGameEventManager::TriggerGameRestart();
    EXPECT_FALSE(w.spin->shouldSnapToAngle);
    // Set again because the restart has already cleared it; otherwise the check after the game
    // start would prove nothing.
    w.spin->shouldSnapToAngle = true;
    BRVGameEventManager::TriggerGameStart();
    EXPECT_FALSE(w.spin->shouldSnapToAngle);
}

TEST(PlatformWheelMomentum, DevelopmentEnvironmentUsesTheDragSensitivity) {
    GameWorld w;
    app::setDevelopment(true);
    // Drops any value already worked out, so the next call computes it under the development
    // setting: 2.0 instead of the 2.5657 that comes from the screen's DPI.
    w.spin->deviceSensitivity.reset();
    EXPECT_FLOAT_EQ(w.spin->DeviceSensitivity(), 2.0f);
    EXPECT_FALSE(w.h.logged("Device doesn't have a DPI"));
}

TEST(PlatformWheelMomentum, PivotTiltsWhileHeldAndComesBack) {
    GameWorld w;
    w.platform->SetPlatformAngle(135.0f, false);
    w.down(0.5f);
    w.frames(30);
    const glm::vec3 held = w.platform->playerPivot->localEulerAngles();
    EXPECT_NEAR(held.x, 2.0f, 0.05f);
    w.up(0.5f);
    w.frames(30);
    const glm::quat back = w.platform->playerPivot->localRotation;
    // The w of a rotation is the cosine of half its angle. A leftover tilt of 2 degrees would give
    // 0.99985, which is 1.5e-4 from 1 and just outside the tolerance, so loosening it would let an
    // unreturned pivot pass.
    EXPECT_NEAR(back.w, 1.0f, 1e-4f);
}
