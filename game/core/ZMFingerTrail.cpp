/*
 * Puts the trail object under the first touch each frame and remembers when and where that touch
 * began. Pause events switch the renderer, while Update separately stops following when the game
 * is paused, time stands still or play is not the current state. With no touch the object stays at
 * its last position.
 */
#include "game/core/ZMFingerTrail.hpp"

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXGameManager.hpp"

eng::render::TrailRenderer* ZMFingerTrail::trailRenderer() {
    if (!_trailRenderer)
        _trailRenderer = eng::Ref<eng::render::TrailRenderer>(GetComponent<eng::render::TrailRenderer>());
    return _trailRenderer.get();
}

void ZMFingerTrail::IsPaused(bool paused) {
    // Repeated pause events change nothing, so the renderer is touched only on a real switch.
    if (paused == isPaused) return;
    isPaused = paused;
    if (auto* trail = trailRenderer()) trail->setEnabled(!paused);
}

bool ZMFingerTrail::DidTap() const {
    // Before any touch the start time is -999, so the difference is far above the limit and the
    // result is false. Real time is used, so slowed game time does not stretch a tap.
    return eng::time::realtimeSinceStartup() - inputDownTime <= inputTapDuration;
}

void ZMFingerTrail::Awake() {
    eng::Ref<ZMFingerTrail> self(this);
    pausedListener_ = eng::subscribe(BRVGameEventManager::GamePaused, [self] {
        if (auto* t = self.get()) t->IsPaused(true);
    });
    resumedListener_ = eng::subscribe(BRVGameEventManager::GameUnpauseCountdownComplete, [self] {
        if (auto* t = self.get()) t->IsPaused(false);
    });
}

void ZMFingerTrail::Start() {
    startPosition = transform().position();
    position = startPosition;
}

void ZMFingerTrail::OnDestroy() {
    pausedListener_.reset();
    resumedListener_.reset();
}

void ZMFingerTrail::Update() {
    if (QXGameManager::IsPaused() || eng::time::timeScale() == 0.0f || !ZMGameStateManager::IsGame()) return;
    if (eng::input::touchCount() > 0) {
        const eng::input::Touch t = eng::input::getTouch(0);
        eng::render::Camera* cam = cameraOverride ? cameraOverride.get() : eng::render::Camera::main();
        // The screen point has no depth of its own, so `depth` supplies it. Without a camera the
        // last position is kept.
        if (cam) position = cam->ScreenToWorldPoint(glm::vec3(t.position, depth));
        // Only the first frame of a touch records its start; the flag is cleared on a frame
        // without touches.
        if (!touchDown) {
            inputDownPosition = t.position;
            inputDownTime = eng::time::realtimeSinceStartup();
            touchDown = true;
        }
    } else if (touchDown) {
        touchDown = false;
    }
    transform().setPosition(position);
}
