// The bounce cycle: its length at the game speed, the peak heights, the sideways offset from the tilt,
// pauses, Disable and Reset, and a landing that does not bounce.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/core/GameWorld.hpp"

using namespace eng;

namespace {
// Frames from Enable to the first landing.
int framesToLanding(GameWorld& w) {
    // A landing shows as the cycle timer dropping below its value of the frame before. The count
    // includes the landing frame, and -1 after 999 frames means the ball never landed, so callers
    // that need a landing must check for it.
    for (int i = 1; i < 1000; ++i) {
        const float t = w.ctl->ballTimer;
        w.frame();
        if (w.ctl->ballTimer < t) return i;
    }
    return -1;
}
} // namespace

TEST(ZMBounceShapeInputController, OneBounceTakesTwoSecondsOverTheGameSpeed) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Red);
    w.platform->SetPlatformAngle(90.0f, false);
    w.ctl->Enable();
    // Two seconds at 60 frames a second are 120 frames, and one more shows the timer's drop; the
    // tolerance of one absorbs float rounding.
    EXPECT_NEAR(framesToLanding(w), 121, 1) << "2 s at speed 1";
    w.gm->gameSpeed = 2.0f;
    // The landing just measured may have been a perfect one, which would slow the next cycle, so
    // the flag is cleared before timing speed 2.
    w.ctl->perfectBounce = false;
    w.ball->UpdateShape(QXMatchType::Red);
    w.ctl->Enable();
    EXPECT_NEAR(framesToLanding(w), 61, 1) << "1 s at speed 2";
    w.ctl->perfectBounce = true; // after a perfect landing the cycle runs at 0.9
    w.ball->UpdateShape(QXMatchType::Red);
    w.ctl->Enable();
    // Set again after Enable so that the flag is certain to hold during the measured cycle.
    w.ctl->perfectBounce = true;
    // 60 / 0.9 is 66.7, rounded up to 67, plus the frame that shows the landing: 68.
    EXPECT_NEAR(framesToLanding(w), static_cast<int>(std::ceil(60.0f / 0.9f)) + 1, 1);
}

TEST(ZMBounceShapeInputController, AFrameThatCoversAWholeCycleStillLands) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Red);
    w.platform->SetPlatformAngle(90.0f, false);
    w.ctl->perfectBounce = false;
    w.ctl->Enable();
    w.frame();
    // 2 s per bounce at speed 1 is a 4 s sine period: at speed 240 one frame of 1/60 s is a whole period.
    w.gm->gameSpeed = 240.0f;
    // After a whole period the sine is back where it was, so a landing cannot be told from the
    // change in height. A missed one comes back as -1, which the first check catches.
    const int landed = framesToLanding(w);
    EXPECT_GT(landed, 0) << "the ball hangs in the air for ever";
    EXPECT_LE(landed, 2);
}

TEST(ZMBounceShapeInputController, PeakIsHigherAfterAPerfectLandingAndForTheFireball) {
    GameWorld w;
    EXPECT_FLOAT_EQ(w.ctl->BallBounceHeight(), 8.5f);
    // Each of the three causes of the higher peak is switched on alone and cleared before the
    // next, so none can hide the failure of another.
    w.ctl->perfectBounce = true;
    EXPECT_FLOAT_EQ(w.ctl->BallBounceHeight(), 10.0f);
    w.ctl->perfectBounce = false;
    w.ball->SetShape(QXMatchType::Fire);
    EXPECT_FLOAT_EQ(w.ctl->BallBounceHeight(), 10.0f);
    w.ball->UpdateShape(QXMatchType::Red);
    w.ball->perfectBeforeFireball = true;
    EXPECT_FLOAT_EQ(w.ctl->BallBounceHeight(), 10.0f);
    w.ball->perfectBeforeFireball = false;
    // Half way up the cycle the ball is at the top: minY + (H - minY) at sine 1.
    w.ctl->Enable();
    w.h.seconds(1.0f);
    // At sine 1 the formula gives minY + (8.5 - minY) = 8.5, so the expected height does not
    // depend on minY.
    EXPECT_NEAR(w.ctl->ballYPosition, 8.5f, 0.01f);
    EXPECT_NEAR(w.ctl->BounceProgress(), 1.0f, 0.01f);
}

TEST(ZMBounceShapeInputController, TiltMovesTheBallSidewaysMostAtThePeak) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Red);
    w.platform->SetPlatformAngle(90.0f, false);
    input::setAcceleration({1.0f, 0.0f, -1.0f});
    w.ctl->Enable();
    w.h.seconds(1.0f);
    // The linear offset for a full tilt would be 1.0 * 1.5 * 2.5 = 3.75, so 2.5 shows the limit at
    // work.
    EXPECT_NEAR(w.ctl->currentX, 2.5f, 0.05f) << "a full tilt saturates at xSize";
    EXPECT_NEAR(w.ctl->xMovementBounds->localPosition.x, w.ctl->currentX * w.ctl->ballPositionModifier,
                1e-4f);
    EXPECT_EQ(w.ctl->xMovementBounds->localPosition.x, w.ctl->xMovementBounds->localPosition.z);
    // The modifier is waited for until it is exactly zero. 200 frames are more than one cycle of
    // about 120, so a landing falls inside the limit.
    for (int i = 0; i < 200 && w.ctl->ballPositionModifier != 0.0f; ++i)
        w.frame();
    EXPECT_EQ(w.ctl->xMovementBounds->localPosition.x, 0.0f) << "no offset at a landing";
}

TEST(ZMBounceShapeInputController, SmallTiltIsSoftenedInTheDeadZone) {
    GameWorld w;
    input::setAcceleration({0.05f, 0.0f, -1.0f});
    w.ctl->Enable();
    // The long wait gives currentX time to settle before the tight comparison; the expected value
    // is about 0.0234.
    w.h.seconds(3.0f);
    // Half the dead zone: (0.5)^3 of the linear offset 0.05 * 1.5 * 2.5.
    EXPECT_NEAR(w.ctl->currentX, 0.05f * 0.125f * 1.5f * 2.5f, 1e-4f);
}

TEST(ZMBounceShapeInputController, PausedCycleHoldsAndRaisesNothing) {
    GameWorld w;
    int falls = 0;
    auto sub = subscribe(QXGameManager::OnShapeFall, [&] { ++falls; });
    w.ctl->Enable();
    w.h.seconds(0.5f);
    w.gm->paused = true;
    time::setTimeScale(0.0f);
    // One frame passes before the values are sampled, so the comparison covers only time spent
    // fully paused.
    w.frame();
    const float t = w.ctl->ballTimer;
    const float x = w.ctl->xMovementBounds->localPosition.x;
    // The tilt changes during the pause, so an offset that still followed the input would show up
    // as a different x.
    input::setAcceleration({1.0f, 0.0f, -1.0f});
    w.h.seconds(2.0f);
    EXPECT_EQ(w.ctl->ballTimer, t);
    EXPECT_EQ(w.ctl->xMovementBounds->localPosition.x, x);
    EXPECT_EQ(falls, 0);
    w.gm->paused = false;
    time::setTimeScale(1.0f);
    // The cycle resumes at 0.5 s and reaches 1.5 s, passing its peak at 1 s exactly once.
    w.h.seconds(1.0f);
    EXPECT_EQ(falls, 1) << "the shape-fall event as the ball starts down";
}

TEST(ZMBounceShapeInputController, DisableParksAtZeroAndResetStartsAgain) {
    GameWorld w;
    int falls = 0;
    auto sub = subscribe(QXGameManager::OnShapeFall, [&] { ++falls; });
    w.ctl->Enable();
    w.h.seconds(0.5f);
    w.ctl->Disable();
    // Three seconds would carry a running cycle past its peak, so a fall count of zero shows that
    // it really stopped.
    w.h.seconds(3.0f);
    EXPECT_EQ(w.ctl->ballYPosition, 0.0f);
    EXPECT_EQ(w.ball->transform().localPosition.y, 0.0f);
    EXPECT_EQ(falls, 0);
    w.ctl->Reset();
    EXPECT_FALSE(w.ctl->disabled);
    EXPECT_EQ(w.ctl->ballYPosition, w.ctl->minY);
    // Half a second is an eighth of the 4 s sine period, where the sine is about 0.71, so the ball
    // is well on its way up.
    w.h.seconds(0.5f);
    EXPECT_GT(w.ctl->ballYPosition, 3.0f);
}

TEST(ZMBounceShapeInputController, LandingThatDoesNotBounceFallsUntilTheSineTurns) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Red);
    w.platform->SetPlatformAngle(0.0f, false);
    w.piece(0)->SetRaised(false); // a gap at the front
    w.ctl->Enable();
    // Called only to advance to the first landing; its result is not needed. The loop below allows
    // a further full cycle for didBounce to clear.
    framesToLanding(w);
    for (int i = 0; i < 130 && w.ctl->didBounce; ++i)
        w.frame();
    // Without this the while loop below could run zero times and its height checks would pass
    // unexercised.
    ASSERT_FALSE(w.ctl->didBounce);
    // The red shape may still be alive at this point, but not once the ball is below -4.
    EXPECT_FALSE(w.ball->GetShapeWithType(QXMatchType::Red)->IsAlive() && w.ctl->ballYPosition < -4.0f);
    int falling = 0;
    // Until the next bounce the ball must stay at or below minY. The cap of 200 frames turns an
    // endless fall into a failed check instead of a hang.
    while (!w.ctl->didBounce && falling < 200) {
        EXPECT_LT(w.ctl->ballYPosition, w.ctl->minY + 1e-4f);
        w.frame();
        ++falling;
    }
    EXPECT_LT(falling, 200);
    EXPECT_FALSE(w.ball->GetShapeWithType(QXMatchType::Red)->IsAlive()) << "it crossed the lava line";
    EXPECT_EQ(w.ctl->timeDirection, -1.0f);
}
