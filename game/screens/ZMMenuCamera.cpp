/*
 * Moves the menu camera between its recorded resting place and an offset from it. A zoom,
 * immediate or delayed, runs on one timer, and any state other than Menu puts the camera back at
 * rest.
 */
#include "game/screens/ZMMenuCamera.hpp"

#include "framework/BRVEase.hpp"
#include "framework/ZMGameStateManager.hpp"

void ZMMenuCamera::Awake() {
    eng::Ref<ZMMenuCamera> self(this);
    stateListener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState s) {
        if (ZMMenuCamera* c = self.get()) c->OnGameStateChange(s);
    });
    OnGameStateChange(ZMGameStateManager::GameState());
}

void ZMMenuCamera::OnDestroy() { stateListener_.reset(); }

void ZMMenuCamera::OnGameStateChange(ZMGameState state) {
    if (state != ZMGameState::Menu) transform().localPosition = startLocalPosition;
}

void ZMMenuCamera::Zoom(float delay) {
    if (delay <= 0.0f) {
        ZoomNow();
        return;
    }
    eng::startRoutine(*this, ZoomAfter(delay), "ZoomAfter");
}

eng::Routine ZMMenuCamera::ZoomAfter(float delay) {
    co_await eng::seconds(delay);
    ZoomNow();
}

void ZMMenuCamera::ZoomNow() {
    BRVTimer::Reuse(
        zoomTimer_, zoomDuration,
        [this](BRVTimer&) { transform().localPosition = startLocalPosition + zoomLocalPosition; },
        [this](BRVTimer& t) {
            // The offset is added to the resting place, not to the current position, so repeated
            // zooms do not add up. With the cubic ease, half the time gives 0.5 x 0.5 x 0.5 =
            // 0.125 of the way.
            transform().localPosition =
                startLocalPosition + zoomLocalPosition * BRVEase::CubicIn(t.Progress());
        },
        std::nullopt, false, this);
}
