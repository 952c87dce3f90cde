/*
 * Turns a finished touch into an amount of spin in degrees, which Update then pays out over the
 * following frames until none is left. The sign of spinPower carries the direction.
 */
#include "diagnostics/ZMSwipePlatform.hpp"

#include <cmath>

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"

float ZMSwipePlatform::Angle() const { return transform().localEulerAngles().y; }

void ZMSwipePlatform::Angle(float angle) { transform().setLocalEulerAngles({0.0f, angle, 0.0f}); }

float ZMSwipePlatform::SpinProgress() const {
    if (spinPower == 0.0f || spinStartPower == 0.0f) return 0.0f;
    return 1.0f - spinPower / spinStartPower;
}

float ZMSwipePlatform::EasedSpinProgress() const { return BRVEase::BackOut(SpinProgress()); }

void ZMSwipePlatform::OnSwipe(float swipe) {
    // A swipe of 0.4 screen widths snaps to 0.5 and gives 180 degrees; one of 0.1 snaps to 0 and
    // turns nothing.
    const float snapped = BRVMath::RoundTo(swipe, 0.25f);
    BRVDebug::Log("Raw:", swipe, "Snapped:", snapped);
    const float spin = BRVMath::RoundTo(snapped * 360.0f, 90.0f);
    // A swipe during a turn replaces what was left of it.
    spinStartPower = spinPower = spin;
    startRotation = Angle();
    targetRotation = startRotation - spin;
    BRVDebug::Log("Spin Power:", spin);
}

void ZMSwipePlatform::Update() {
    if (eng::input::touchCount() > 0) {
        const eng::input::Touch touch = eng::input::getTouch(0);
        const float x = touch.position.x / static_cast<float>(eng::input::screenWidth());
        if (touch.phase == eng::input::TouchPhase::Began) {
            inputDown = true;
            inputDownX = x;
        } else if (touch.phase == eng::input::TouchPhase::Ended && inputDown) {
            inputDown = false;
            OnSwipe(x - inputDownX);
        }
    }
    if (spinPower == 0.0f) return;
    const float step = spinPerSecond * eng::time::deltaTime();
    // The last step takes only the remainder, so the turn does not overshoot: with steps of 10.8,
    // 90 degrees takes eight full steps and one of 3.6.
    const float left = std::fabs(spinPower) <= step ? 0.0f : spinPower - std::copysign(step, spinPower);
    const float removed = spinPower - left;
    spinPower = left;
    Angle(Angle() - removed);
}
