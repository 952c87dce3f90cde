// The shared gesture spin: the touch's press, drag and release, the stroke's power and the spin's aim.
#include "game/core/GestureSpinInput.hpp"

#include <algorithm>
#include <cmath>

#include "eng/input.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/GestureSpin.hpp"

namespace {
// A touch in its Ended or Canceled phase counts as lifted, so Release can run while that touch is
// still reported.
bool touchHeld() {
    if (eng::input::touchCount() == 0) return false;
    const eng::input::TouchPhase ph = eng::input::getTouch(0).phase;
    return ph != eng::input::TouchPhase::Ended && ph != eng::input::TouchPhase::Canceled;
}
} // namespace

// Returns the target itself once it is within maxDelta, so a step never overshoots.
float GestureSpinInput::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + angle_util::Sign(target - current) * maxDelta;
}

// At most one of press, drag and release runs per call; SpinStep follows each time, so a release
// and the first step of its spin share a call.
void GestureSpinInput::StepInput() {
    const bool held = touchHeld();
    if (!inputDown && held)
        TouchDown();
    else if (inputDown && !held)
        Release();
    else if (inputDown && held)
        Drag();
    SpinStep();
}

void GestureSpinInput::AddInputPoint() { inputPoints.emplace_back(eng::input::getTouch(0)); }

void GestureSpinInput::TouchDown() {
    inputPoints.clear();
    inputDown = true;
    inputDownAngle = TurnedAngle();
    spinStartPower = spinPower = 0.0f;
    AddInputPoint();
}

void GestureSpinInput::Drag() {
    AddInputPoint();
    // Measured from the first sample and added to the press angle, so repeated calls do not
    // accumulate: with the default values, half a screen to the right gives 100 * 2.2 * -0.5 =
    // -110 degrees.
    const float turn = dragPower * dragSensitivity * -GetDistanceBetweenPoints(FirstPoint(), LastPoint());
    TurnTo(inputDownAngle + turn);
}

bool GestureSpinInput::ReadGesture(float& gestureSpeed, float& power) {
    inputDown = false;
    // The outputs are left unwritten here, so a caller must check the result before using them.
    if (inputPoints.empty()) return false;
    const auto [start, end] = gesture_spin::FinalStroke(inputPoints, pointDirectionChangeDeadzone);
    endPoints[0] = inputPoints[static_cast<std::size_t>(start)];
    endPoints[1] = inputPoints[static_cast<std::size_t>(end)];
    gestureSpeed = gesture_spin::StrokeSpeed(endPoints[0], endPoints[1]);
    power = FormatGesturePower(gestureSpeed);
    return true;
}

void GestureSpinInput::StartSpin(float power) {
    spinStartPower = spinPower = power * 90.0f;
    // The added 720 matches the largest formatted power, 8 quarter turns, and keeps the sum from
    // going negative for a start angle of 0 or more; power 1 from 10 degrees gives 640, wrapped to
    // 280.
    targetEndAngle = angle_util::Repeat(TurnedAngle() + 720.0f - power * 90.0f, 360.0f);
    targetEndPerfectAngle = BRVMath::RoundTo(targetEndAngle, 90.0f);
    // Powers below 1 still run at spinPerSecond; at 540, power 2 gives 1080.
    currentSpinPerSecond = spinPerSecond * std::max(1.0f, std::fabs(power));
}

float GestureSpinInput::SpinProgress() const {
    // With 45 left of 180 this gives 0.75; once spinPower is exactly 0 it reads 0 again, not 1.
    return (spinPower != 0.0f && spinStartPower != 0.0f) ? 1.0f - spinPower / spinStartPower : 0.0f;
}

ZMInputPoint GestureSpinInput::FirstPoint() const {
    return inputPoints.empty() ? ZMInputPoint() : inputPoints.front();
}
ZMInputPoint GestureSpinInput::LastPoint() const {
    return inputPoints.empty() ? ZMInputPoint() : inputPoints.back();
}

float GestureSpinInput::PlatformAngle() const { return transform().localEulerAngles().y; }
void GestureSpinInput::PlatformAngle(float a) {
    transform().localRotation = eng::eulerToQuat({0.0f, a, 0.0f});
}

float GestureSpinInput::GetDistanceBetweenPoints(const ZMInputPoint& a, const ZMInputPoint& b) const {
    return gesture_spin::DistanceBetweenPoints(a, b);
}

float GestureSpinInput::FormatGesturePower(float gesturePower) const {
    return gesture_spin::FormattedPower(gesturePower, momentumMinPower, momentumMinFormattedPower);
}
