// The rotation tracker.
#include "framework/TrackRotation.hpp"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace {
// The signed shortest angle from a to b, in degrees, -180..180.
float ShortestAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
// The rotation of Euler angles in degrees, applied Z, X, Y as the engine does.
glm::quat FromEuler(const glm::vec3& e) {
    const glm::vec3 r = glm::radians(e);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
} // namespace

void TrackRotation::Start() {
    if (eng::Transform* t = target.get()) previousRotation = currentRotation = t->eulerAngles();
}

void TrackRotation::LateUpdate() {
    eng::Transform* t = target.get();
    if (!t) return;
    currentRotation = t->eulerAngles();
    for (i = 0; i < 3; ++i)
        deltaRotation[i] = ShortestAngle(previousRotation[i], currentRotation[i]);
    l = i;
    transform().setRotation(transform().rotation() * FromEuler(deltaRotation * trackAxis));
    previousRotation = currentRotation;
}
