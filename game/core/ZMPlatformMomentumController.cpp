#include "game/core/ZMPlatformMomentumController.hpp"

#include <algorithm>
#include <cmath>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/GestureSpin.hpp"
#include "game/core/Platform.hpp"

namespace {
bool touchHeld() {
    if (eng::input::touchCount() == 0) return false;
    const eng::input::TouchPhase ph = eng::input::getTouch(0).phase;
    return ph != eng::input::TouchPhase::Ended && ph != eng::input::TouchPhase::Canceled;
}
float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + angle_util::Sign(target - current) * maxDelta;
}
} // namespace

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
    const bool held = touchHeld();
    if (!inputDown && held)
        TouchDown();
    else if (inputDown && !held)
        Release();
    else if (inputDown && held)
        Drag();
    SpinStep();
}

void ZMPlatformMomentumController::AddInputPoint() { inputPoints.emplace_back(eng::input::getTouch(0)); }

void ZMPlatformMomentumController::TouchDown() {
    inputPoints.clear();
    inputDown = true;
    inputDownAngle = platform()->Angle();
    spinStartPower = spinPower = 0.0f;
    AddInputPoint();
}

void ZMPlatformMomentumController::Drag() {
    AddInputPoint();
    const float turn = dragPower * dragSensitivity * -GetDistanceBetweenPoints(FirstPoint(), LastPoint());
    platform()->Angle(inputDownAngle + turn);
}

void ZMPlatformMomentumController::Release() {
    inputDown = false;
    if (inputPoints.empty()) return;
    const auto [start, end] = gesture_spin::FinalStroke(inputPoints, pointDirectionChangeDeadzone);
    endPoints[0] = inputPoints[static_cast<std::size_t>(start)];
    endPoints[1] = inputPoints[static_cast<std::size_t>(end)];
    const float power = FormatGesturePower(gesture_spin::StrokeSpeed(endPoints[0], endPoints[1]));
    spinStartPower = spinPower = power * 90.0f;
    targetEndAngle = angle_util::Repeat(platform()->Angle() + 720.0f - power * 90.0f, 360.0f);
    targetEndPerfectAngle = BRVMath::RoundTo(targetEndAngle, 90.0f);
    currentSpinPerSecond = startSpinPower = spinPerSecond * std::max(1.0f, std::fabs(power));
}

void ZMPlatformMomentumController::SpinStep() {
    if (spinPower == 0.0f) return;
    Platform* p = platform();
    const float off = angle_util::DeltaAngle(targetEndPerfectAngle, p->Angle());
    if (snap && std::fabs(spinPower) <= snapWhenPowerBelow && std::fabs(off) <= snapWhenCloseToPerfect)
        spinPower = off;
    const float k = (spinPower != 0.0f && spinStartPower != 0.0f) ? 2.0f - spinPower / spinStartPower : 1.0f;
    const float left = moveTowards(spinPower, 0.0f, currentSpinPerSecond * eng::time::deltaTime() * k);
    p->Angle(p->Angle() - (spinPower - left));
    spinPower = left;
}

float ZMPlatformMomentumController::SpinProgress() const {
    return (spinPower != 0.0f && spinStartPower != 0.0f) ? 1.0f - spinPower / spinStartPower : 0.0f;
}

ZMInputPoint ZMPlatformMomentumController::FirstPoint() const {
    return inputPoints.empty() ? ZMInputPoint() : inputPoints.front();
}
ZMInputPoint ZMPlatformMomentumController::LastPoint() const {
    return inputPoints.empty() ? ZMInputPoint() : inputPoints.back();
}

float ZMPlatformMomentumController::PlatformAngle() const { return transform().localEulerAngles().y; }
void ZMPlatformMomentumController::PlatformAngle(float a) {
    transform().localRotation = eng::eulerToQuat({0.0f, a, 0.0f});
}

float ZMPlatformMomentumController::GetDistanceBetweenPoints(const ZMInputPoint& a,
                                                             const ZMInputPoint& b) const {
    return gesture_spin::DistanceBetweenPoints(a, b);
}

float ZMPlatformMomentumController::FormatGesturePower(float gesturePower) const {
    return gesture_spin::FormattedPower(gesturePower, momentumMinPower, momentumMinFormattedPower);
}
