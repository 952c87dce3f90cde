// The built-in bounce cycle: the shared cycle on the frame's time, the ball on the same object.
#include "game/core/ZMBounceShapeInputController.hpp"

#include "eng/time.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/QXBounceShape.hpp"

QXBounceShape* ZMBounceShapeInputController::ball() {
    if (!_BounceShape) _BounceShape = eng::Ref<QXBounceShape>(GetComponent<QXBounceShape>());
    return _BounceShape.get();
}

// Being const, this does no lookup: it gives null until Setup or ball() has filled the reference.
const QXBounceShape* ZMBounceShapeInputController::CurrentBall() const { return _BounceShape.get(); }

// Stores the given ball so that ball() need not search the object; with a null ball the next
// ball() call falls back to that search.
void ZMBounceShapeInputController::Setup(QXBounceShape* b) {
    accelXSmooth = std::make_unique<BRVNumberSmoother>(10, 0.0f);
    _BounceShape = eng::Ref<QXBounceShape>(b);
    SetupCycle(-20.0f);
}

void ZMBounceShapeInputController::Enable() {
    EnableCycle();
    SetXMovement(0.0f);
}

// The offset is cleared on the way out as well as in Enable, so no tilt is left over while the
// cycle is off.
void ZMBounceShapeInputController::Disable() {
    DisableCycle();
    SetXMovement(0.0f);
}

bool ZMBounceShapeInputController::DidTransitionY(float y) const {
    return BRVMath::DidTransition(ballYPosition, ballYPreviousPosition, y, false);
}

void ZMBounceShapeInputController::SetXMovement(float x) {
    // The same value goes to x and z, which keeps the ball on the diagonal: with a modifier of 2,
    // x = 0.5 gives (1, 0, 1). The stored position is updated even when there is no bounds
    // transform.
    const float v = ballPositionModifier * x;
    xMovementBoundsPosition.x = v;
    xMovementBoundsPosition.z = v;
    if (eng::Transform* t = xMovementBounds.get()) t->localPosition = {v, 0.0f, v};
}

void ZMBounceShapeInputController::Update() { Step(eng::time::deltaTime()); }
