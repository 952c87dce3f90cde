/*
 * Turns a released gesture into a decelerating spin and shows its figures on two labels. Release
 * reads the gesture and starts the spin; SpinStep then spends spinPower, the signed number of
 * degrees left, until it reaches 0. SpeedStep lowers the speed according to the share of the spin
 * already done.
 */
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

void ZMMomentumPlatform::Release() {
    float gestureSpeed = 0.0f, power = 0.0f;
    if (!ReadGesture(gestureSpeed, power)) return;
    const float simpleTime = GetSimpleTime();
    const float simplePower = GetSimpleDistance();
    WriteLabel(powerLabel.get(),
               fmt::format("Simple Power: {0}\nTime: {1}\nPower/Time:{2}\nGesturePower:{3}\nGestureTime:{4}\n"
                           "GestureDT:{5}\nFormattedGDT:{6}",
                           simplePower, simpleTime, simpleTime != 0.0f ? simplePower / simpleTime : 0.0f,
                           GetDistanceBetweenPoints(endPoints[0], endPoints[1]),
                           GetTimeBetweenPoints(endPoints[0], endPoints[1]), gestureSpeed, power),
               missingPowerLabelLogged_, "powerLabel");
    StartSpin(power);
}

void ZMMomentumPlatform::SpinStep() {
    if (spinPower == 0.0f) return;
    const float angle = PlatformAngle();
    const float off = angle_util::DeltaAngle(targetEndPerfectAngle, angle);
    // Near the end, the degrees left are replaced by the exact distance to the target angle. With
    // the target at 90 and the platform at 92, 2 degrees are left and the spin ends on 90. The cut
    // to 0.9 of the speed repeats on each step inside this window.
    if (std::fabs(spinPower) <= snapWhenPowerBelow && std::fabs(off) <= snapWhenCloseToPerfect) {
        spinPower = off;
        currentSpinPerSecond *= 0.9f;
    }
    SpeedStep();
    const float left = MoveTowards(spinPower, 0.0f, currentSpinPerSecond * eng::time::deltaTime());
    // The angle falls by what this step used up, so a positive spinPower lowers it and a negative
    // one raises it.
    PlatformAngle(angle - (spinPower - left));
    spinPower = left;
    WriteLabel(spinPowerLabel.get(), fmt::format("{}", spinPower), missingSpinPowerLabelLogged_,
               "spinPowerLabel");
}

void ZMMomentumPlatform::SpeedStep() {
    if (spinPower == 0.0f || spinStartPower == 0.0f) return;
    // Share of the spin done: 45 left of 180 gives 0.75, the middle band. Up to 0.5 the speed is
    // untouched. If the snap flips the sign of spinPower, the share exceeds 1 and still falls in
    // the last band.
    const float p = 1.0f - spinPower / spinStartPower;
    const float dt = eng::time::deltaTime();
    if (p > 0.5f && p < 0.9f) {
        currentSpinPerSecond = MoveTowards(currentSpinPerSecond, spinPerSecond, 50.0f * dt);
    } else if (p >= 0.9f) {
        eng::log::info("SLOOWWW");
        currentSpinPerSecond = MoveTowards(currentSpinPerSecond, 0.25f * spinPerSecond, 30.0f * dt);
    }
}

void ZMMomentumPlatform::WriteLabel(eng::ui::Text* label, std::string text, bool& missingLogged,
                                    const char* name) {
    if (label) {
        label->text = std::move(text);
        return;
    }
    // The flag belongs to one label, so a missing label is logged once and not on every spin step.
    if (missingLogged) return;
    missingLogged = true;
    eng::log::error(fmt::format("ZMMomentumPlatform: no {} set", name));
}
