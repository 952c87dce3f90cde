// The shared bounce cycle.
#include "game/core/BounceCycle.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "eng/input.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMMaskManagerHub.hpp"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

void BounceCycle::SetupCycle(float restY) {
    ballPosition = {1.5f, restY, -1.5f};
    // Makes the sine's rising half last ballCycleSpeed when ballTimeHeightModifier is 1: with 0.5
    // the ball peaks at 0.25 and lands at 0.5. ballCycleSpeed must not be zero.
    ballCycleSinModifier = BRVMath::PI / ballCycleSpeed;
}

void BounceCycle::EnableCycle() {
    disabled = false;
    ballYPosition = 0.0f;
    ballPosition.y = 0.0f;
    ballTimer = 0.0f;
    ballYDelta = previousBallYDelta = 0.0f;
    timeDirection = 1.0f;
}

void BounceCycle::DisableCycle() {
    ballYPosition = 0.0f;
    ballPosition.y = 0.0f;
    // Step returns at once from here on, so the height stays 0 until EnableCycle or ResetCycle
    // clears the flag.
    disabled = true;
}

// Unlike EnableCycle, this starts from minY and drops a perfect bounce, but leaves timeDirection
// and the stored deltas alone.
void BounceCycle::ResetCycle() {
    ballTimer = 0.0f;
    ballYPosition = ballYPreviousPosition = minY;
    perfectBounce = false;
    disabled = false;
}

float BounceCycle::CycleProgress() const {
    const float h = BallBounceHeight();
    // Heights below zero, as in a fall, count as progress 0, and so does a bounce height of zero.
    return h != 0.0f ? angle_util::Clamp01(ballYPosition / h) : 0.0f;
}

float BounceCycle::BallBounceHeight() const {
    const QXBounceShape* b = CurrentBall();
    const QXShape* s = b ? b->CurrentShape() : nullptr;
    // Asked anew on each step, so the height can change in mid-flight. With no ball only
    // perfectBounce can raise it.
    const bool high = perfectBounce || (s && s->IsFireball()) || (b && BallPerfectBeforeFireball(*b));
    return high ? maxPerfectY : maxY;
}

bool BounceCycle::BallPerfectBeforeFireball(const QXBounceShape& ball) const {
    return ball.PerfectBeforeFireball();
}

float BounceCycle::GetBallPositionModifier(float time) const {
    return std::sin(ballTimeHeightModifier * time * ballCycleSinModifier);
}

float BounceCycle::GetMovementDirection() const {
    // A ball that hasn't moved counts as going up, since Sign(0) is +1.
    return angle_util::Sign(ballYPosition - ballYPreviousPosition);
}

void BounceCycle::Tilt() {
    if (!accelXSmooth) accelXSmooth = std::make_unique<BRVNumberSmoother>(10, 0.0f);
    // While IsEquipped holds, no sample is added and the smoother works from those it already has.
    if (!ZMMaskManagerHub::IsEquipped) accelXSmooth->AddValue(eng::input::acceleration().x);
    float s = accelXSmooth->SmoothedValue();
    s = BRVMath::DeadzoneSmooth(s, xDeadzone);
    // With xSensitivity 2 and xSize 3, a tilt of 0.25 aims at 1.5, while 0.75 would give 4.5 and
    // is held at 3.
    const float target = std::clamp(s * xSensitivity * xSize, -xSize, xSize);
    currentX = BRVEase::Twease(currentX, target, std::max(1.0f, xSmoothing));
}

// Advances the cycle by one frame: time, sine, landing, height, then events. didBounce is true
// while the ball is in the upper half of the sine; the sine turning negative marks the landing,
// where the ball either bounces or starts to fall.
void BounceCycle::Step(float deltaTime) {
    if (disabled) return;
    // Saved before the height changes, as ballYDelta and GetMovementDirection both measure from
    // it.
    ballYPreviousPosition = ballYPosition;
    ballTimer += deltaTime * QXGameManager::GameSpeed() * timeDirection * (perfectBounce ? 0.9f : 1.0f);
    ballPositionModifier = GetBallPositionModifier(ballTimer);
    // However fast the game runs, a step that carries the ball past its landing point lands it: at a
    // speed where one step covers a whole cycle the sine alone would never turn negative.
    const float phase = ballTimeHeightModifier * ballTimer * ballCycleSinModifier;
    // At a phase of 7, past the full turn of about 6.28, the sine is back at about 0.66 and would
    // hide the landing. The tiny negative value triggers the landing branch, yet leaves the ball
    // practically at minY if the bounce is refused.
    if (didBounce && timeDirection > 0.0f && phase >= kPi && ballPositionModifier >= 0.0f)
        ballPositionModifier = -std::numeric_limits<float>::min();
    Tilt();
    if (didBounce && ballPositionModifier < 0.0f) {
        QXBounceShape* b = LandingBall();
        if (b && b->Bounce()) {
            ballPositionModifier = 0.0f;
            // Drops any time beyond the landing, so each bounce starts at sine 0 and runs
            // forwards.
            ballTimer = 0.0f;
            timeDirection = 1.0f;
        } else {
            // No ball to land on, or a refused bounce: the ball goes on below its rest height with
            // the negative half of the sine.
            didBounce = false;
        }
    } else if (!didBounce && ballPositionModifier >= 0.0f) {
        didBounce = true;
    }
    const float h = BallBounceHeight();
    // With minY 0 and a height of 2, a modifier of 0.5 gives y = 1 in the bounce and -0.5 gives y
    // = -1 in the fall.
    const float y = didBounce ? angle_util::LerpClamped(minY, h, ballPositionModifier)
                              : angle_util::LerpClamped(minY, -h, -ballPositionModifier);
    ballYPosition = y;
    ballPosition.y = y;
    // The old delta moves over before the new one is worked out, so the turn test below compares
    // the last two steps.
    previousBallYDelta = ballYDelta;
    ballYDelta = y - ballYPreviousPosition;
    // Comes after the height is written: a paused step still updates the position, but raises no
    // fall event and skips WriteXMovement.
    if (QXGameManager::IsPaused()) return;
    if (BRVMath::DidTransitionDirection(previousBallYDelta, ballYDelta, 0.0f) == -1)
        QXGameManager::TriggerShapeFallEvent();
    WriteXMovement();
}
