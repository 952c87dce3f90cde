// The plain bounce cycle: set up with its ball and writing its sideways offset straight to the bounds.
#include "game/core/QXBounceShapeController.hpp"

#include "eng/log.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/QXBounceShape.hpp"

QXBounceShapeController::QXBounceShapeController() {
    accelXSmooth = std::make_unique<BRVNumberSmoother>(10, 0.0f);
}

void QXBounceShapeController::Setup(QXBounceShape* newBall) {
    ball = eng::Ref<QXBounceShape>(newBall);
    SetupCycle(minY);
}

QXBounceShape* QXBounceShapeController::LandingBall() { return ball.get(); }
const QXBounceShape* QXBounceShapeController::CurrentBall() const { return ball.get(); }

// It reads the ball's flag directly.
bool QXBounceShapeController::BallPerfectBeforeFireball(const QXBounceShape& b) const {
    return b.perfectBeforeFireball;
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
