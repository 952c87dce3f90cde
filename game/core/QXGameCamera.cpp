/*
 * Takes the camera's starting pose once and measures later moves from it: the zoom adds a
 * shrinking offset to the local position, while the shake and ResetPosition use the world
 * position. Start must therefore run before a zoom, shake or reset. The doZoom flag and ZoomCam
 * both end in StartZoom.
 */
#include "game/core/QXGameCamera.hpp"

#include "eng/log.hpp"
#include "framework/BRVEase.hpp"

void QXGameCamera::Awake() { instance = eng::Ref<QXGameCamera>(this); }

void QXGameCamera::Start() {
    startPosition = transform().position();
    startRotation = transform().rotation();
    startLocalPosition = transform().localPosition;
    // The offset goes on after the start values are stored, so they stay free of it; the camera
    // then waits zoomed until a zoom runs.
    transform().localPosition = startLocalPosition + zoomLocalPosition;
}

void QXGameCamera::Update() {
    if (!doZoom) return;
    // Clearing the flag first makes it a one-shot request; otherwise the zoom would restart every
    // frame.
    doZoom = false;
    StartZoom();
}

void QXGameCamera::OnDestroy() { eng::tween::stop(shake_); }

void QXGameCamera::ZoomCam(float delay) {
    if (QXGameCamera* cam = Instance()) cam->Zoom(delay);
}

void QXGameCamera::Zoom(float delay) {
    if (delay <= 0.0f)
        StartZoom();
    else
        eng::startRoutine(*this, ZoomAfter(delay), "ZoomAfter");
}

eng::Routine QXGameCamera::ZoomAfter(float delay) {
    co_await eng::seconds(delay);
    StartZoom();
}

void QXGameCamera::StartZoom() {
    // In the menu the camera may hang under the island's turning; every game is played from the camera's
    // own place under the game's wrapper, however far the island was turned.
    if (eng::Transform* wrapper = gameWrapper.get(); wrapper && transform().parent() != wrapper) {
        ResetPosition();
        ResetRotation();
    }
    transform().localPosition = startLocalPosition + zoomLocalPosition;
    eng::Ref<QXGameCamera> self(this);
    BRVTimer::Create(
        zoomDuration,
        [self](BRVTimer&) {
            // The timer holds a weak-style reference checked on each call, so a camera destroyed
            // during the zoom is skipped.
            if (auto* c = self.get()) c->transform().localPosition = c->startLocalPosition;
        },
        [self](BRVTimer& t) {
            // The remaining offset follows a cubic curve: all of it at progress 0, an eighth at
            // 0.5 and none at 1.
            if (auto* c = self.get())
                c->transform().localPosition =
                    c->startLocalPosition + BRVEase::CubicIn(1.0f - t.Progress()) * c->zoomLocalPosition;
        },
        std::nullopt, false, this);
}

void QXGameCamera::ShakeCamera(const glm::vec3& amount, float time) {
    QXGameCamera* cam = Instance();
    if (!cam) return;
    // Stopping the old shake and returning to the start position keeps repeated shakes from
    // drifting away from it.
    eng::tween::stop(cam->shake_);
    cam->ResetPosition();
    eng::tween::TweenDef def;
    def.time = time;
    def.ignoreTimeScale = true;
    cam->shake_ = eng::tween::shakePosition(cam->gameObject(), amount, def);
}

void QXGameCamera::ResetPosition() {
    // The wrapper becomes the parent first, keeping the world pose; the world position is then set
    // under the new parent.
    transform().SetParent(gameWrapper.get(), true);
    transform().setPosition(startPosition);
}

void QXGameCamera::ResetRotation() {
    transform().SetParent(gameWrapper.get(), true);
    transform().setRotation(startRotation);
}

void QXGameCamera::MoveToResetPosition() {
    transform().SetParent(gameWrapper.get(), true);
    eng::tween::TweenDef def;
    def.time = 1.0f;
    def.isLocal = true;
    def.ignoreTimeScale = true;
    eng::tween::moveTo(gameObject(), startPosition, def);
}
