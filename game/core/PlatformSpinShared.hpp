// The pieces the live spin input and the spin-throw input share: the drag's turn, the stop-and-snap to a
// quarter turn, the count of spins past the touch-down angle, the bounce-chain rule, the pivot's dip
// towards the finger and the drag sensitivity of the screen. Depends on: Platform, eng input and time.
#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "game/core/Platform.hpp"

namespace platform_spin {

// The first touch still touches (neither ended nor cancelled).
bool TouchActive(const eng::input::Touch& t);

// A landing adds to the run of bounces the player has not held only in the player's own play.
bool BounceCountsForChain();

// The drag: the touch-down angle turned by the finger's way across the screen (viewport widths), in
// 4.5-degree steps.
float DragAngle(float downAngle, float downViewportX, float latestViewportX, float sensitivity, float power);

// The snap of a touch on a spinning platform: from `angle` to the quarter turn `bestTarget` (taken the
// short way round), its speed (between speedMax for a short way and speedMin for 45 degrees or more)
// and its duration (longer when the spin was running away from the target, shorter when towards it).
struct SnapPlan {
    float target = 0.0f, speed = 0.0f, duration = 0.0f;
};
SnapPlan PlanSnap(float angle, float bestTarget, float spinPower, float speedMin, float speedMax);
// Starts the snap of `input` (either spin input: both keep the snap in the same fields) from the
// platform's angle now, for a touch at `position`.
template <class SpinInput> void BeginSnap(SpinInput& input, Platform& platform, glm::vec2 position) {
    const float a = platform.Angle();
    const SnapPlan plan = PlanSnap(a, platform.BestMatchAngleWithMomentum(input.spinPower), input.spinPower,
                                   input.snapToAngleSpeedMin, input.snapToAngleSpeedMax);
    input.shouldSnapToAngle = true;
    input.snapToAngleStartAngle = a;
    input.snapToAngleStartPosition = position;
    input.snapToAngle = plan.target;
    input.snapToAngleSpeed = plan.speed;
    input.snapToAngleDuration = plan.duration;
    input.snapToAngleStartTime = eng::time::realtimeSinceStartup();
}
// The snap's time progress on real time (0 before a snap was planned).
float SnapTimeProgress(float startTime, float duration);
// The snap's angle at time progress t: an overshooting ease, then the target.
float SnapAngle(float t, float startAngle, float target);

// Whether the platform passed the touch-down angle between the last two spin steps (their offsets from
// it change sign by less than a quarter turn).
bool PassedDownAngle(float previousDelta, float delta);

// The dip of the player pivot towards the pieces at 135 and 225 degrees.
glm::quat PivotDip(float platformRotation, float factor);
// Eases the platform's player pivot towards `tilt`.
void TiltPivot(Platform& platform, const glm::quat& tilt);

// The drag sensitivity of this screen: dragSensitivity without a DPI (or in development), else from the
// screen's width in inches; each outcome is written with `log`.
float ScreenSensitivity(float dragSensitivity, const std::function<void(const std::string&)>& log);

} // namespace platform_spin
