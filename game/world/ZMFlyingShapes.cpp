/*
 * Switches the ring between a rest pose and a timed flight, both written to the local transform.
 * Reset sets the rest pose on Awake and on each change to the Menu state, while FlyUp hands the
 * motion to transitionTimer. Reset and OnDestroy both invalidate that timer.
 */
#include "game/world/ZMFlyingShapes.hpp"

#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/world/QXCloudSystem.hpp"

// Looked up on first use and then kept; a failed look-up is tried again on the next call, so
// callers check for null.
QXCloudSystem* ZMFlyingShapes::rotator() {
    if (!_rotator) _rotator = eng::Ref<QXCloudSystem>(GetComponent<QXCloudSystem>());
    return _rotator.get();
}

void ZMFlyingShapes::Awake() {
    eng::Ref<ZMFlyingShapes> self(this);
    stateListener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState s) {
        if (auto* f = self.get(); f && s == ZMGameState::Menu) f->Reset();
    });
    Reset();
}

void ZMFlyingShapes::OnDestroy() {
    stateListener_.reset();
    if (transitionTimer) transitionTimer->Invalidate();
}

void ZMFlyingShapes::Reset() {
    // The timer is stopped first, as a flight still running would overwrite the rest pose on its
    // next tick.
    if (transitionTimer) transitionTimer->Invalidate();
    position = transform().localPosition;
    position.y = activeY;
    transform().localPosition = position;
    transform().localScale = glm::vec3(1.0f);
    if (QXCloudSystem* r = rotator()) r->SetRotationPerSecond({0.0f, -1.0f, 0.0f});
}

void ZMFlyingShapes::FlyUp() {
    eng::Ref<ZMFlyingShapes> self(this);
    BRVTimer::Reuse(
        transitionTimer, 3.0f,
        [self](BRVTimer&) {
            ZMFlyingShapes* f = self.get();
            if (!f) return;
            f->position = f->transform().localPosition;
            f->position.y = f->inactiveY;
            f->transform().localPosition = f->position;
        },
        [self](BRVTimer& t) {
            ZMFlyingShapes* f = self.get();
            if (!f) {
                t.Invalidate();
                return;
            }
            // The cubic ease starts slowly: at half time c = 0.125, giving height 48 + 52 x 0.125
            // = 54.5, scale 0.9375 and a turn of -1.625.
            const float c = BRVEase::CubicIn(t.Progress());
            f->position = f->transform().localPosition;
            f->position.y = BRVMath::Lerp(f->activeY, f->inactiveY, c);
            f->transform().localPosition = f->position;
            f->transform().localScale = glm::vec3(BRVMath::Lerp(1.0f, 0.5f, c));
            if (QXCloudSystem* r = f->rotator())
                r->SetRotationPerSecond({0.0f, BRVMath::Lerp(-1.0f, -6.0f, c), 0.0f});
        });
}
