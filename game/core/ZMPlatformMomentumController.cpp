/*
 * Drives the game's platform from the shared gesture input. Update steps that input only while a
 * platform exists and accepts input; Release turns the gesture into a spin, and SpinStep uses up
 * the degrees left in spinPower.
 */
#include "game/core/ZMPlatformMomentumController.hpp"

#include <cmath>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/Platform.hpp"

Platform* ZMPlatformMomentumController::platform() {
    if (!platform_) platform_ = eng::Ref<Platform>(GetComponent<Platform>());
    if (!platform_ && !missingPlatformLogged_) {
        missingPlatformLogged_ = true;
        eng::log::error("Missing component, QXPlatform");
    }
    return platform_.get();
}

void ZMPlatformMomentumController::Update() {
    Platform* p = platform();
    if (!p || p->IsInputDisabled()) return;
    StepInput();
}

// This and TurnTo use the platform without a null check, so StepInput may run only after the check
// in Update.
float ZMPlatformMomentumController::TurnedAngle() { return platform()->Angle(); }
void ZMPlatformMomentumController::TurnTo(float angle) { platform()->Angle(angle); }

void ZMPlatformMomentumController::Release() {
    float gestureSpeed = 0.0f, power = 0.0f;
    if (!ReadGesture(gestureSpeed, power)) return;
    StartSpin(power);
    startSpinPower = currentSpinPerSecond;
}

// The spin speeds up as it runs down: the step grows from one to two times the speed.
void ZMPlatformMomentumController::SpinStep() {
    if (spinPower == 0.0f) return;
    Platform* p = platform();
    const float off = angle_util::DeltaAngle(targetEndPerfectAngle, p->Angle());
    // Replacing the degrees left with the distance to the target makes the spin end there: at 92
    // with a target of 90, 2 degrees remain.
    if (snap && std::fabs(spinPower) <= snapWhenPowerBelow && std::fabs(off) <= snapWhenCloseToPerfect)
        spinPower = off;
    // With 90 of 180 degrees left, k is 1.5.
    const float k = (spinPower != 0.0f && spinStartPower != 0.0f) ? 2.0f - spinPower / spinStartPower : 1.0f;
    const float left = MoveTowards(spinPower, 0.0f, currentSpinPerSecond * eng::time::deltaTime() * k);
    p->Angle(p->Angle() - (spinPower - left));
    spinPower = left;
}
