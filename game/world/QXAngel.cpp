/*
 * Animates the wings and halo of an angel rig. One timer picks the stroke, and UpdateWingAngle
 * turns its progress into the angle both wings share and into flapPower, read through FlapPower.
 */
#include "game/world/QXAngel.hpp"

#include <cmath>

#include "eng/time.hpp"
#include "framework/BRVEase.hpp"
#include "game/core/AngleUtil.hpp"

void QXAngel::SetVisible(bool visible) { gameObject().SetActive(visible); }

void QXAngel::Start() {
    if (eng::Transform* h = halo.get()) haloStartPosition = h->localPosition;
}

void QXAngel::UpdateWingAngle(float start, float end, float progress, bool isFlapping) {
    const float angle = start + (end - start) * BRVEase::QuadInOut(progress);
    if (isFlapping) {
        // Lift grows by a tenth of each degree the wings drop since the last call, so a 45 degree
        // stroke feeds in about 4.5 before the decay below.
        const float lowered = angle_util::DeltaAngle(angle, wingAngle);
        if (lowered > 0.0f) flapPower += 0.1f * lowered;
    }
    wingAngle = angle;
    flapPower *= 0.965f;
}

void QXAngel::Update() {
    animationTimer += eng::time::deltaTime();
    // By default the down-stroke fills 0 to 0.3 s and the up-stroke 0.3 to 1.3 s. The frame after
    // that only resets the timer, and the wings hold their angle.
    if (animationTimer <= flapSpeed)
        UpdateWingAngle(flapAngle, riseAngle, animationTimer / flapSpeed, true);
    else if (animationTimer <= flapSpeed + riseSpeed)
        UpdateWingAngle(riseAngle, flapAngle, (animationTimer - flapSpeed) / riseSpeed, false);
    else
        animationTimer = 0.0f;
    if (eng::Transform* right = angelWingRight.get()) right->setLocalEulerAngles({0.0f, 0.0f, wingAngle});
    if (eng::Transform* left = angelWingLeft.get()) left->setLocalEulerAngles({0.0f, 180.0f, wingAngle});
    if (eng::Transform* h = halo.get()) {
        const float bob = 0.06f * BRVEase::QuadInOut(angle_util::PingPong(eng::time::time(), 1.0f));
        haloCurrentPosition = glm::vec3(0.0f, haloStartPosition.y + bob, 0.0f);
        h->localPosition = haloCurrentPosition;
    }
}
