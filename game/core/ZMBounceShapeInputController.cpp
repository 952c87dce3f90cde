// The built-in bounce cycle.
#include "game/core/ZMBounceShapeInputController.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMMaskManagerHub.hpp"

QXBounceShape* ZMBounceShapeInputController::ball() {
    if (!_BounceShape) _BounceShape = eng::Ref<QXBounceShape>(GetComponent<QXBounceShape>());
    return _BounceShape.get();
}

void ZMBounceShapeInputController::Setup(QXBounceShape* b) {
    accelXSmooth = std::make_unique<BRVNumberSmoother>(10, 0.0f);
    _BounceShape = eng::Ref<QXBounceShape>(b);
    ballPosition = {1.5f, -20.0f, -1.5f};
    ballCycleSinModifier = BRVMath::PI / ballCycleSpeed;
}

void ZMBounceShapeInputController::Enable() {
    disabled = false;
    ballYPosition = 0.0f;
    ballPosition.y = 0.0f;
    ballTimer = 0.0f;
    ballYDelta = previousBallYDelta = 0.0f;
    timeDirection = 1.0f;
    SetXMovement(0.0f);
}

void ZMBounceShapeInputController::Disable() {
    ballYPosition = 0.0f;
    ballPosition.y = 0.0f;
    disabled = true;
    SetXMovement(0.0f);
}

void ZMBounceShapeInputController::Reset() {
    ballTimer = 0.0f;
    ballYPosition = ballYPreviousPosition = minY;
    perfectBounce = false;
    disabled = false;
}

bool ZMBounceShapeInputController::DidTransitionY(float y) const {
    return BRVMath::DidTransition(ballYPosition, ballYPreviousPosition, y, false);
}

float ZMBounceShapeInputController::BounceProgress() const {
    const float h = BallBounceHeight();
    return h != 0.0f ? angle_util::Clamp01(ballYPosition / h) : 0.0f;
}

float ZMBounceShapeInputController::BallBounceHeight() const {
    const QXBounceShape* b = _BounceShape.get();
    const QXShape* s = b ? b->CurrentShape() : nullptr;
    const bool high = perfectBounce || (s && s->IsFireball()) || (b && b->PerfectBeforeFireball());
    return high ? maxPerfectY : maxY;
}

float ZMBounceShapeInputController::GetBallPositionModifier(float time) const {
    return std::sin(ballTimeHeightModifier * time * ballCycleSinModifier);
}

float ZMBounceShapeInputController::GetMovementDirection() const {
    return angle_util::Sign(ballYPosition - ballYPreviousPosition);
}

void ZMBounceShapeInputController::SetXMovement(float x) {
    const float v = ballPositionModifier * x;
    xMovementBoundsPosition.x = v;
    xMovementBoundsPosition.z = v;
    if (eng::Transform* t = xMovementBounds.get()) t->localPosition = {v, 0.0f, v};
}

void ZMBounceShapeInputController::Tilt() {
    if (!accelXSmooth) accelXSmooth = std::make_unique<BRVNumberSmoother>(10, 0.0f);
    if (!ZMMaskManagerHub::IsEquipped) accelXSmooth->AddValue(eng::input::acceleration().x);
    float s = accelXSmooth->SmoothedValue();
    s = BRVMath::DeadzoneSmooth(s, xDeadzone);
    const float target = std::clamp(s * xSensitivity * xSize, -xSize, xSize);
    currentX = BRVEase::Twease(currentX, target, std::max(1.0f, xSmoothing));
}

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

void ZMBounceShapeInputController::Update() {
    if (disabled) return;
    ballYPreviousPosition = ballYPosition;
    ballTimer +=
        eng::time::deltaTime() * QXGameManager::GameSpeed() * timeDirection * (perfectBounce ? 0.9f : 1.0f);
    ballPositionModifier = GetBallPositionModifier(ballTimer);
    // However fast the game runs, a step that carries the ball past its landing point lands it: at a
    // speed where one frame covers a whole cycle the sine alone would never turn negative.
    const float phase = ballTimeHeightModifier * ballTimer * ballCycleSinModifier;
    if (didBounce && timeDirection > 0.0f && phase >= kPi && ballPositionModifier >= 0.0f)
        ballPositionModifier = -std::numeric_limits<float>::min();
    Tilt();
    if (didBounce && ballPositionModifier < 0.0f) {
        QXBounceShape* b = ball();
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
    SetXMovement(currentX);
}
