/*
 * Compares the target's angles with those of the previous frame and turns this object by the
 * difference in y.
 */
#include "game/screens/ZMPlayButtonRotator.hpp"

#include <cmath>

namespace {
// The shortest signed angle from a to b, in -180..180 degrees.
float deltaAngle(float a, float b) {
    // From 350 to 10 the raw -340 becomes 20; unwrapped, crossing zero would spin the button
    // almost a full turn.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
} // namespace

void ZMPlayButtonRotator::SetTarget(eng::Transform* newTarget) {
    target = eng::Ref<eng::Transform>(newTarget);
    if (newTarget) previousRotation = currentRotation = newTarget->eulerAngles();
}

void ZMPlayButtonRotator::LateUpdate() {
    eng::Transform* t = target.get();
    if (!t) return;
    currentRotation = t->eulerAngles();
    for (int i = 0; i < 3; ++i)
        deltaRotation[i] = deltaAngle(previousRotation[i], currentRotation[i]);
    rotation = glm::vec3(0.0f, 0.0f, deltaRotation.y * trackAxis.z);
    // Multiplied on the right, so the turn is about the object's own axis.
    transform().setRotation(transform().rotation() * eng::eulerToQuat(rotation));
    previousRotation = t->eulerAngles();
}
