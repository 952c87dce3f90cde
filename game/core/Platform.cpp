/*
 * Keeps the platform's yaw and fronts its wheel momentum component. WriteYaw stores the angle
 * beside the rotation it made, and PlatformAngle answers from that pair while the rotation is
 * unchanged. Momentum, spin and trick calls share one component lookup, so without the component
 * they log an error and return 0 or do nothing.
 */
#include "game/core/Platform.hpp"

#include "eng/log.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXGameManager.hpp"

float Platform::PlatformAngle() const {
    const glm::quat& q = transform().localRotation;
    // The comparison is exact: once other code changes localRotation the match fails, and the yaw
    // is read from the Euler angles instead.
    if (q == writtenRotation_) return writtenYaw_;
    return transform().localEulerAngles().y;
}

void Platform::WriteYaw(float yaw) {
    transform().localRotation = eng::eulerToQuat({0.0f, yaw, 0.0f});
    writtenRotation_ = transform().localRotation;
    writtenYaw_ = angle_util::Normalize360(yaw);
}

float Platform::BestMatchAngle() const { return BRVMath::RoundTo(Angle(), 90.0f); }

void Platform::SetPlatformAngle(float newPlatformAngle, bool snap) {
    (void)snap;
    WriteYaw(newPlatformAngle);
}

float Platform::BestMatchAngleWithMomentum(float momentum) {
    (void)momentum;
    return BestMatchAngle();
}

// Pausing blocks input without touching inputDisabled, so that switch keeps its value when play
// resumes.
bool Platform::IsInputDisabled() const { return inputDisabled || QXGameManager::IsPaused(); }

PlatformWheelMomentum* Platform::platformWheelMomentum() {
    if (!_platformWheelMomentum)
        _platformWheelMomentum = eng::Ref<PlatformWheelMomentum>(GetComponent<PlatformWheelMomentum>());
    PlatformWheelMomentum* m = _platformWheelMomentum.get();
    if (!m) eng::log::error("Missing component, PlatformWheelMomentum");
    return m;
}

void Platform::ResetMomentum() {
    if (auto* m = platformWheelMomentum()) m->ResetMomentum();
}
float Platform::SpinSpeed() {
    auto* m = platformWheelMomentum();
    return m ? m->SpinSpeed() : 0.0f;
}
int Platform::SpinCount() {
    auto* m = platformWheelMomentum();
    return m ? m->SpinCount() : 0;
}
int Platform::BounceChainCount() {
    auto* m = platformWheelMomentum();
    return m ? m->BounceChainCount() : 0;
}
void Platform::ResetTricks() {
    if (auto* m = platformWheelMomentum()) m->ResetTricks();
}
