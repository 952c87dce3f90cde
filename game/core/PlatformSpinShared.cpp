// The shared spin-input pieces.
#include "game/core/PlatformSpinShared.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/Platform.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorialManager.hpp"

using namespace angle_util;

namespace platform_spin {

// The finger counts as down in every phase except Ended and Canceled, so a finger at rest is still
// held.
bool TouchActive(const eng::input::Touch& t) {
    return t.phase != eng::input::TouchPhase::Ended && t.phase != eng::input::TouchPhase::Canceled;
}

// Both spin inputs ask this in their bounce listeners, so autoplay and tutorial bounces leave the
// run as it is rather than ending it.
bool BounceCountsForChain() {
    return !QXGameManager::IsAutoPlay() && !QXGameManager::IsAutoPlayOverride() &&
           !ZMTutorialManager::IsTutorialRunning();
}

// Finger travel to the right lowers the angle: from 0.5 to 0.6 with sensitivity 2 and power 100
// gives -20 degrees. The whole turn from the touch-down angle is rounded, so rounding errors don't
// add up from frame to frame.
float DragAngle(float downAngle, float downViewportX, float latestViewportX, float sensitivity, float power) {
    const float turn = (downViewportX - latestViewportX) * sensitivity * power;
    return BRVMath::RoundTo(downAngle + turn, 4.5f);
}

SnapPlan PlanSnap(float angle, float bestTarget, float spinPower, float speedMin, float speedMax) {
    SnapPlan plan;
    plan.target = bestTarget;
    // SnapAngle interpolates plain numbers without wrapping, so from 350 a target of 0 becomes 360
    // and the platform turns 10 degrees, not 350.
    if (std::fabs(plan.target - angle) > 180.0f) plan.target += 360.0f;
    const float delta = DeltaAngle(angle, plan.target);
    const float c = Clamp01(std::fabs(delta) / 45.0f);
    // At 22.5 degrees c is 0.5 and the blend 0.75, so limits of 150 and 45 give a speed of 71.25.
    plan.speed = BRVMath::Lerp(speedMax, speedMin, 1.0f - (1.0f - c) * (1.0f - c));
    // A spin lowers the angle for positive power, so this is the distance left one degree further
    // along the spin; less than delta means it was heading for the target.
    const float behindOrAhead = std::fabs(DeltaAngle(angle - Sign(spinPower), plan.target));
    float factor = 0.0f;
    if (std::fabs(delta) > behindOrAhead)
        factor = 0.8f;
    else if (std::fabs(delta) < behindOrAhead)
        factor = 1.2f;
    // The floor of 0.08 seconds also keeps the duration above zero when the platform already
    // stands on the target.
    plan.duration = std::max(0.08f, factor * std::fabs(delta) / plan.speed);
    return plan;
}

float SnapTimeProgress(float startTime, float duration) {
    // A start time of 0 stands for no snap planned, and the duration test avoids dividing by zero.
    if (startTime == 0.0f || duration == 0.0f) return 0.0f;
    return (eng::time::realtimeSinceStartup() - startTime) / duration;
}

float SnapAngle(float t, float startAngle, float target) {
    // Past t = 1 the exact target is returned, so the caller can go on applying it while the
    // finger rests.
    return t <= 1.0f ? BRVMath::Lerp(startAngle, target, BRVEase::BackOut(t)) : target;
}

bool PassedDownAngle(float previousDelta, float delta) {
    // From -10 to 5 is a pass, but from 170 to -170 is only the offset wrapping on the far side;
    // its jump of 340 fails the 90-degree test.
    return Sign(previousDelta) == -Sign(delta) && std::fabs(previousDelta - delta) < 90.0f;
}

glm::quat PivotDip(float platformRotation, float factor) {
    // At 135 degrees x is 2 * factor and z is 0; half a turn away, at 315, x is -2 * factor.
    const float x = (1.0f - 2.0f * std::fabs(DeltaAngle(platformRotation, 135.0f)) / 180.0f) * 2.0f * factor;
    const float z = (1.0f - 2.0f * std::fabs(DeltaAngle(platformRotation, 225.0f)) / 180.0f) * 2.0f * factor;
    return eng::eulerToQuat({x, 0.0f, z});
}

void TiltPivot(Platform& platform, const glm::quat& tilt) {
    // Each call covers 30 percent of the remaining way. The component-wise blend shortens the
    // quaternion, so it is normalised again.
    if (eng::Transform* pivot = platform.playerPivot.get())
        pivot->localRotation = glm::normalize(glm::lerp(pivot->localRotation, tilt, 0.3f));
}

float ScreenSensitivity(float dragSensitivity, const std::function<void(const std::string&)>& log) {
    const float dpi = eng::input::screenDpi();
    // This test comes before the division by dpi below. In development the fixed value is returned
    // without a log line.
    if (dpi <= 0.0f || eng::app::isDevelopment()) {
        if (!eng::app::isDevelopment())
            log(fmt::format("!! Device doesn't have a DPI on Screen, defaulting to {}x sensitivity !!",
                            dragSensitivity));
        return dragSensitivity;
    }
    const float w = static_cast<float>(eng::input::screenWidth());
    // A screen 1080 pixels wide at 400 DPI is 2.7 inches, which gives about 2.63.
    const float s = std::sqrt(w / dpi) * 1.6f;
    log(fmt::format("Device Sensitivity: {} [ Screen Width: {}, Screen DPI: {} ]", s,
                    eng::input::screenWidth(), dpi));
    return s;
}

} // namespace platform_spin
