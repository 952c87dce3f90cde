// The tutorial's scripted bounce cycle.
#include "game/core/ZMTutorialBounceController.hpp"

#include <cmath>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"

// Moves the ball along a sine arc driven by a timer: Update advances the timer, turns it into a
// modifier and maps that to a height between platformCollideY and currentTopY. When the modifier
// drops below zero the ball is asked to bounce; success restarts the arc, refusal lets the ball
// sink below the platform. The other operations steer the arc by rewriting the timer, its
// direction, the top or didBounce.
QXBounceShape* ZMTutorialBounceController::ball() {
    if (!_ball) _ball = eng::Ref<QXBounceShape>(GetComponent<QXBounceShape>());
    return _ball.get();
}

void ZMTutorialBounceController::Awake() {
    timeDirection = 1.0f;
    ballYPosition = ballYPreviousPosition = offscreenY;
    // Half a sine period spans ballCycleSpeed timer units, so that value must not be zero: with 2,
    // timer 0 gives 0, timer 1 the peak and timer 2 the platform again.
    ballCycleSinModifier = BRVMath::PI / ballCycleSpeed;
    didBounce = true;
}

void ZMTutorialBounceController::SetHeight(float y) {
    ballYPosition = y;
    ballPosition.y = y;
}

void ZMTutorialBounceController::Update() {
    if (disabled) return;
    ballYPreviousPosition = ballYPosition;
    // A higher top slows the timer: a drop from 19 with a peak of 13 runs at about 0.68. A zero
    // top uses 1, which avoids the division.
    const float rate = currentTopY != 0.0f ? jumpPeakY / currentTopY : 1.0f;
    ballTimer += eng::time::deltaTime() * timeDirection * rate;
    float m = GetBallPositionModifier(ballTimer);
    ballPositionModifier = m;
    if (m < 0.0f && didBounce) {
        // Cleared before asking, so a refused bounce is not requested again next frame and the
        // height takes the mirrored branch: with platform 0 and top 13, a modifier of -0.5 gives
        // -6.5.
        didBounce = false;
        QXBounceShape* b = ball();
        if (b && b->Bounce()) {
            ballTimer = 0.0f;
            m = ballPositionModifier = 0.0f;
            timeDirection = 1.0f;
            didBounce = true;
        }
    }
    const float y = didBounce ? angle_util::LerpClamped(platformCollideY, currentTopY, m)
                              : angle_util::LerpClamped(platformCollideY, -currentTopY, -m);
    SetHeight(y);
}

float ZMTutorialBounceController::BounceProgress() const {
    return currentTopY != 0.0f ? angle_util::Clamp01(ballYPosition / currentTopY) : 0.0f;
}

void ZMTutorialBounceController::Enable() {
    disabled = false;
    SetHeight(0.0f);
    ballTimer = 0.0f;
    timeDirection = 1.0f;
}

void ZMTutorialBounceController::Disable() {
    disabled = true;
    SetHeight(0.0f);
}

void ZMTutorialBounceController::Reset() {
    timeDirection = 1.0f;
    SetHeight(offscreenY);
    // The previous height moves too, so this jump does not count as movement.
    ballYPreviousPosition = offscreenY;
    didBounce = true;
}

bool ZMTutorialBounceController::CustomCollisionCheck() { return QXGameManager::DoShapeAndPlatformMatch(); }

bool ZMTutorialBounceController::DidTransitionY(float y) const {
    return BRVMath::DidTransition(ballYPosition, ballYPreviousPosition, y, false);
}

void ZMTutorialBounceController::FallFromTop(bool setPosition) {
    ballTimer = 1.0f;
    timeDirection = 1.0f;
    currentTopY = offscreenY;
    SetHeight(offscreenY);
    if (setPosition) {
        if (QXBounceShape* b = ball()) b->transform().localPosition = ballPosition;
    }
}

void ZMTutorialBounceController::SetBallY(float y) {
    currentTopY = y;
    SetHeight(y);
}

void ZMTutorialBounceController::Fall() {
    ballTimer = 1.0f;
    timeDirection = 1.0f;
}

void ZMTutorialBounceController::OnBounce() {
    eng::log::info("OnBounce");
    ballTimer = 0.0f;
    ballPositionModifier = 0.0f;
    timeDirection = 1.0f;
    didBounce = true;
    // Ends the taller arc of a drop: the next one peaks at 13, not 19.
    currentTopY = jumpPeakY;
}

void ZMTutorialBounceController::SetShape(QXMatchType type) {
    if (QXBounceShape* b = ball()) b->SetShape(type);
}

void ZMTutorialBounceController::SetShape(QXShape* shape) {
    if (shape) SetShape(shape->type);
}

float ZMTutorialBounceController::GetBallPositionModifier(float time) const {
    return std::sin(ballCycleSinModifier * time);
}

float ZMTutorialBounceController::GetMovementDirection() const {
    return angle_util::Sign(ballYPosition - ballYPreviousPosition);
}
