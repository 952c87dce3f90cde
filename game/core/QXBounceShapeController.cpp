// The plain bounce cycle.
#include "game/core/QXBounceShapeController.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "eng/input.hpp"
#include "eng/log.hpp"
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

QXBounceShapeController::QXBounceShapeController()
    : accelXSmooth(std::make_unique<BRVNumberSmoother>(10, 0.0f)) {}

void QXBounceShapeController::Setup(QXBounceShape* newBall) {
    ball = eng::Ref<QXBounceShape>(newBall);
    ballPosition = {1.5f, minY, -1.5f};
    ballCycleSinModifier = BRVMath::PI / ballCycleSpeed;
}

void QXBounceShapeController::Enable() {
    disabled = false;
    ballYPosition = 0.0f;
    ballPosition.y = 0.0f;
    ballTimer = 0.0f;
    ballYDelta = previousBallYDelta = 0.0f;
    timeDirection = 1.0f;
}

void QXBounceShapeController::Disable() {
    ballYPosition = 0.0f;
    ballPosition.y = 0.0f;
    disabled = true;
}

void QXBounceShapeController::Reset() {
    ballTimer = 0.0f;
    ballYPosition = ballYPreviousPosition = minY;
    perfectBounce = false;
    disabled = false;
}

float QXBounceShapeController::BounceProgress() const {
    const float h = BallBounceHeight();
    return h != 0.0f ? angle_util::Clamp01(ballYPosition / h) : 0.0f;
}

float QXBounceShapeController::BallBounceHeight() const {
    const QXBounceShape* b = ball.get();
    const QXShape* s = b ? b->CurrentShape() : nullptr;
    const bool high = perfectBounce || (s && s->IsFireball()) || (b && b->perfectBeforeFireball);
    return high ? maxPerfectY : maxY;
}

float QXBounceShapeController::GetBallPositionModifier(float time) const {
    return std::sin(ballTimeHeightModifier * time * ballCycleSinModifier);
}

float QXBounceShapeController::GetMovementDirection() const {
    return angle_util::Sign(ballYPosition - ballYPreviousPosition);
}

void QXBounceShapeController::Tilt() {
    if (!ZMMaskManagerHub::IsEquipped) accelXSmooth->AddValue(eng::input::acceleration().x);
    float s = accelXSmooth->SmoothedValue();
    s = BRVMath::DeadzoneSmooth(s, xDeadzone);
    const float target = std::clamp(s * xSensitivity * xSize, -xSize, xSize);
    currentX = BRVEase::Twease(currentX, target, std::max(1.0f, xSmoothing));
}

void QXBounceShapeController::WriteXMovement() {
    const float v = ballPositionModifier * currentX;
    xMovementBoundsPosition = {v, 0.0f, v};
    if (eng::Transform* t = xMovementBounds.get()) {
        t->localPosition = xMovementBoundsPosition;
    } else if (!loggedMissingBounds_) {
        // Nobody has given it the bounds: the ball keeps bouncing, only the sideways offset goes nowhere.
        loggedMissingBounds_ = true;
        eng::log::warning("QXBounceShapeController: no xMovementBounds, the sideways offset is not applied");
    }
}

void QXBounceShapeController::Update(float deltaTime) {
    if (disabled) return;
    ballYPreviousPosition = ballYPosition;
    ballTimer += deltaTime * QXGameManager::GameSpeed() * timeDirection * (perfectBounce ? 0.9f : 1.0f);
    ballPositionModifier = GetBallPositionModifier(ballTimer);
    // A step long enough to carry the ball past its landing point still lands it.
    const float phase = ballTimeHeightModifier * ballTimer * ballCycleSinModifier;
    if (didBounce && timeDirection > 0.0f && phase >= kPi && ballPositionModifier >= 0.0f)
        ballPositionModifier = -std::numeric_limits<float>::min();
    Tilt();
    if (didBounce && ballPositionModifier < 0.0f) {
        QXBounceShape* b = ball.get();
        if (b && b->Bounce()) {
            ballPositionModifier = 0.0f;
            ballTimer = 0.0f;
            timeDirection = 1.0f;
        } else {
            didBounce = false;
        }
    } else if (!didBounce && ballPositionModifier >= 0.0f) {
        didBounce = true;
    }
    const float h = BallBounceHeight();
    const float y = didBounce ? angle_util::LerpClamped(minY, h, ballPositionModifier)
                              : angle_util::LerpClamped(minY, -h, -ballPositionModifier);
    ballYPosition = y;
    ballPosition.y = y;
    previousBallYDelta = ballYDelta;
    ballYDelta = y - ballYPreviousPosition;
    if (QXGameManager::IsPaused()) return;
    if (BRVMath::DidTransitionDirection(previousBallYDelta, ballYDelta, 0.0f) == -1)
        QXGameManager::TriggerShapeFallEvent();
    WriteXMovement();
}
