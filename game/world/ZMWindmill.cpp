/*
 * Turns its own object by the yaw its target gained since the last late update. SetTarget seeds
 * the remembered angles, and Start does the same for a target assigned beforehand.
 */
#include "game/world/ZMWindmill.hpp"

#include "game/core/AngleUtil.hpp"

#include <cmath>

void ZMWindmill::SetTarget(eng::Transform* t) {
    target = eng::Ref<eng::Transform>(t);
    if (!t) return;
    previousRotation = currentRotation = t->eulerAngles();
}

void ZMWindmill::Start() {
    if (eng::Transform* t = target.get()) SetTarget(t);
}

void ZMWindmill::LateUpdate() {
    eng::Transform* t = target.get();
    if (!t) return;
    currentRotation = t->eulerAngles();
    deltaRotation = {angle_util::DeltaAngle(previousRotation.x, currentRotation.x),
                     angle_util::DeltaAngle(previousRotation.y, currentRotation.y),
                     angle_util::DeltaAngle(previousRotation.z, currentRotation.z)};
    rotation = {0.0f, 0.0f, deltaRotation.y * trackAxis.z};
    transform().setRotation(transform().rotation() * eng::eulerToQuat(rotation));
    // Without this step the whole turn since seeding would be added again on each frame.
    previousRotation = currentRotation;
}
