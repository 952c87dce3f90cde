#include "game/world/ZMWindmill.hpp"

#include <cmath>

float ZMWindmill::DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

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
    deltaRotation = {DeltaAngle(previousRotation.x, currentRotation.x),
                     DeltaAngle(previousRotation.y, currentRotation.y),
                     DeltaAngle(previousRotation.z, currentRotation.z)};
    rotation = {0.0f, 0.0f, deltaRotation.y * trackAxis.z};
    transform().setRotation(transform().rotation() * eng::eulerToQuat(rotation));
    previousRotation = currentRotation;
}
