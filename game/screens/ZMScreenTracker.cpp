/*
 * Chases a screen point in two stages: targetPosition moves toward the tracked world point at a
 * limited speed, and the object eases toward targetPosition. Start puts both on the point
 * directly, so nothing glides in from elsewhere. LateUpdate clears the cached world point, so
 * camera movement is picked up in the next frame.
 */
#include "game/screens/ZMScreenTracker.hpp"

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"

void ZMScreenTracker::OnLoginStateChange(bool isLoggedIn, bool forceHide) {
    gameObject().SetActive(!forceHide && !isLoggedIn);
}

eng::render::Camera* ZMScreenTracker::ScreenCamera() {
    if (eng::render::Camera* c = screenCamera.get()) return c;
    return eng::render::Camera::main();
}

glm::vec2 ZMScreenTracker::ScreenPoint() {
    // An offset of (0.5, 0.5) plus (10, 0) pixels on a 1920 x 1080 screen gives (970, 540). Later
    // changes to the offsets or the screen size do not alter the stored point.
    if (!screenPoint_)
        screenPoint_ = glm::vec2(screenOffset.x * static_cast<float>(eng::input::screenWidth()),
                                 screenOffset.y * static_cast<float>(eng::input::screenHeight())) +
                       pixelOffset;
    return *screenPoint_;
}

glm::vec3 ZMScreenTracker::WorldPoint() {
    if (!worldPoint_) {
        eng::render::Camera* cam = ScreenCamera();
        // Not cached, so the next call looks for a camera again.
        if (!cam) return transform().position(); // no camera to track yet
        const glm::vec2 p = ScreenPoint();
        worldPoint_ = cam->ScreenToWorldPoint({p.x, p.y, depth});
    }
    return *worldPoint_;
}

void ZMScreenTracker::Start() {
    const glm::vec3 p = WorldPoint();
    transform().setPosition(p);
    targetPosition = p;
}

void ZMScreenTracker::Update() {
    const glm::vec3 world = WorldPoint();
    const glm::vec3 toWorld = world - targetPosition;
    const float step = moveSpeed * eng::time::deltaTime();
    const float distance = glm::length(toWorld);
    // At speed 10 and a 0.02 s frame the step is 0.2: a gap of 1 closes by a fifth, while a gap of
    // 0.1 lands exactly on the point instead of passing it.
    targetPosition =
        distance <= step || distance <= 0.0f ? world : targetPosition + toWorld * (step / distance);
    const float e = ease > 1.0f ? ease : 1.0f; // an ease under 1 would overshoot and never settle
    transform().setPosition(BRVEase::Twease(transform().position(), targetPosition, e));
    if (eng::render::Camera* cam = ScreenCamera()) transform().LookAt(cam->transform().position());
}
