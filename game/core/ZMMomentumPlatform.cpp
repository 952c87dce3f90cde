#include "game/core/ZMMomentumPlatform.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/GestureSpin.hpp"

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

void ZMMomentumPlatform::Update() {
    const bool held = touchHeld();
    if (!inputDown && held)
        TouchDown();
    else if (inputDown && !held)
        Release();
    else if (inputDown && held)
        Drag();
    SpinStep();
}

void ZMMomentumPlatform::AddInputPoint() { inputPoints.emplace_back(eng::input::getTouch(0)); }

void ZMMomentumPlatform::TouchDown() {
    inputPoints.clear();
    inputDown = true;
    inputDownAngle = PlatformAngle();
    spinStartPower = spinPower = 0.0f;
    AddInputPoint();
}

void ZMMomentumPlatform::Drag() {
    AddInputPoint();
    const float turn = dragPower * dragSensitivity * -GetDistanceBetweenPoints(FirstPoint(), LastPoint());
    PlatformAngle(inputDownAngle + turn);
}

void ZMMomentumPlatform::Release() {
    inputDown = false;
    if (inputPoints.empty()) return;
    const auto [start, end] = gesture_spin::FinalStroke(inputPoints, pointDirectionChangeDeadzone);
    endPoints[0] = inputPoints[static_cast<std::size_t>(start)];
    endPoints[1] = inputPoints[static_cast<std::size_t>(end)];
    const float gestureSpeed = gesture_spin::StrokeSpeed(endPoints[0], endPoints[1]);
    const float power = FormatGesturePower(gestureSpeed);
    const float simpleTime = GetSimpleTime();
    const float simplePower = GetSimpleDistance();
    WriteLabel(powerLabel.get(),
               fmt::format("Simple Power: {0}\nTime: {1}\nPower/Time:{2}\nGesturePower:{3}\nGestureTime:{4}\n"
                           "GestureDT:{5}\nFormattedGDT:{6}",
                           simplePower, simpleTime, simpleTime != 0.0f ? simplePower / simpleTime : 0.0f,
                           GetDistanceBetweenPoints(endPoints[0], endPoints[1]),
                           GetTimeBetweenPoints(endPoints[0], endPoints[1]), gestureSpeed, power),
               missingPowerLabelLogged_, "powerLabel");
    spinStartPower = spinPower = power * 90.0f;
    targetEndAngle = angle_util::Repeat(PlatformAngle() + 720.0f - power * 90.0f, 360.0f);
    targetEndPerfectAngle = BRVMath::RoundTo(targetEndAngle, 90.0f);
    currentSpinPerSecond = spinPerSecond * std::max(1.0f, std::fabs(power));
}

void ZMMomentumPlatform::SpinStep() {
    if (spinPower == 0.0f) return;
    const float angle = PlatformAngle();
    const float off = angle_util::DeltaAngle(targetEndPerfectAngle, angle);
    if (std::fabs(spinPower) <= snapWhenPowerBelow && std::fabs(off) <= snapWhenCloseToPerfect) {
        spinPower = off;
        currentSpinPerSecond *= 0.9f;
    }
    SpeedStep();
    const float left = moveTowards(spinPower, 0.0f, currentSpinPerSecond * eng::time::deltaTime());
    PlatformAngle(angle - (spinPower - left));
    spinPower = left;
    WriteLabel(spinPowerLabel.get(), fmt::format("{}", spinPower), missingSpinPowerLabelLogged_,
               "spinPowerLabel");
}

void ZMMomentumPlatform::SpeedStep() {
    if (spinPower == 0.0f || spinStartPower == 0.0f) return;
    const float p = 1.0f - spinPower / spinStartPower;
    const float dt = eng::time::deltaTime();
    if (p > 0.5f && p < 0.9f) {
        currentSpinPerSecond = moveTowards(currentSpinPerSecond, spinPerSecond, 50.0f * dt);
    } else if (p >= 0.9f) {
        eng::log::info("SLOOWWW");
        currentSpinPerSecond = moveTowards(currentSpinPerSecond, 0.25f * spinPerSecond, 30.0f * dt);
    }
}

void ZMMomentumPlatform::WriteLabel(eng::ui::Text* label, std::string text, bool& missingLogged,
                                    const char* name) {
    if (label) {
        label->text = std::move(text);
        return;
    }
    if (missingLogged) return;
    missingLogged = true;
    eng::log::error(fmt::format("ZMMomentumPlatform: no {} set", name));
}

float ZMMomentumPlatform::SpinProgress() const {
    return (spinPower != 0.0f && spinStartPower != 0.0f) ? 1.0f - spinPower / spinStartPower : 0.0f;
}

ZMInputPoint ZMMomentumPlatform::FirstPoint() const {
    return inputPoints.empty() ? ZMInputPoint() : inputPoints.front();
}
ZMInputPoint ZMMomentumPlatform::LastPoint() const {
    return inputPoints.empty() ? ZMInputPoint() : inputPoints.back();
}

float ZMMomentumPlatform::PlatformAngle() const { return transform().localEulerAngles().y; }
void ZMMomentumPlatform::PlatformAngle(float a) {
    transform().localRotation = eng::eulerToQuat({0.0f, a, 0.0f});
}

float ZMMomentumPlatform::GetDistanceBetweenPoints(const ZMInputPoint& a, const ZMInputPoint& b) const {
    return gesture_spin::DistanceBetweenPoints(a, b);
}

float ZMMomentumPlatform::FormatGesturePower(float gesturePower) const {
    return gesture_spin::FormattedPower(gesturePower, momentumMinPower, momentumMinFormattedPower);
}
