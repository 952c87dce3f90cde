#include "game/world/QXAngel.hpp"

#include <cmath>

#include "eng/time.hpp"
#include "framework/BRVEase.hpp"

namespace {
// From 0 up to length and back down, over and over.
float pingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    const float twice = 2.0f * length;
    float m = std::fmod(t, twice);
    if (m < 0.0f) m += twice;
    return length - std::fabs(m - length);
}

// The shortest signed angle (degrees) that turns `from` onto `to`.
float deltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}
} // namespace

void QXAngel::SetVisible(bool visible) { gameObject().SetActive(visible); }

void QXAngel::Start() {
    if (eng::Transform* h = halo.get()) haloStartPosition = h->localPosition;
}

void QXAngel::UpdateWingAngle(float start, float end, float progress, bool isFlapping) {
    const float angle = start + (end - start) * BRVEase::QuadInOut(progress);
    if (isFlapping) {
        const float lowered = deltaAngle(angle, wingAngle);
        if (lowered > 0.0f) flapPower += 0.1f * lowered;
    }
    wingAngle = angle;
    flapPower *= 0.965f;
}

void QXAngel::Update() {
    animationTimer += eng::time::deltaTime();
    if (animationTimer <= flapSpeed)
        UpdateWingAngle(flapAngle, riseAngle, animationTimer / flapSpeed, true);
    else if (animationTimer <= flapSpeed + riseSpeed)
        UpdateWingAngle(riseAngle, flapAngle, (animationTimer - flapSpeed) / riseSpeed, false);
    else
        animationTimer = 0.0f;
    if (eng::Transform* right = angelWingRight.get()) right->setLocalEulerAngles({0.0f, 0.0f, wingAngle});
    if (eng::Transform* left = angelWingLeft.get()) left->setLocalEulerAngles({0.0f, 180.0f, wingAngle});
    if (eng::Transform* h = halo.get()) {
        const float bob = 0.06f * BRVEase::QuadInOut(pingPong(eng::time::time(), 1.0f));
        haloCurrentPosition = glm::vec3(0.0f, haloStartPosition.y + bob, 0.0f);
        h->localPosition = haloCurrentPosition;
    }
}
