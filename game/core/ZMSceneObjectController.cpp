/*
 * Turns its object on as soon as the active state begins and off some time after another replaces
 * it. Awake subscribes and then applies the current state itself, so the object is right without
 * waiting for a change. At most one deactivation is pending, held in pending_.
 */
#include "game/core/ZMSceneObjectController.hpp"

void ZMSceneObjectController::Awake() {
    self_ = eng::ObjectRef(&gameObject());
    listener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange,
                               [this](ZMGameState s) { OnGameStateChange(s); });
    OnGameStateChange(ZMGameStateManager::GameState());
}

void ZMSceneObjectController::OnDestroy() {
    listener_.reset();
    eng::stopRoutine(pending_);
}

void ZMSceneObjectController::OnGameStateChange(ZMGameState state) {
    if (state == activeState) {
        eng::stopRoutine(pending_); // the state came back: the pending deactivation is dropped
        pending_ = {};
        gameObject().SetActive(true);
        return;
    }
    // With a delay of 1, leaving the active state at 0 s and changing to another inactive one at
    // 0.4 s still switches off at 1 s. A delay of zero or less switches off at once.
    if (delay > 0.0f) {
        if (!gameObject().activeInHierarchy()) return; // already off; nothing to wait for
        if (eng::isRunning(pending_)) return;          // the earlier deadline stands
        pending_ = eng::startRoutine(*this, DeactivateAfterDelay(), "DeactivateAfterDelay");
    } else {
        gameObject().SetActive(false);
    }
}

eng::Routine ZMSceneObjectController::DeactivateAfterDelay() {
    co_await eng::seconds(delay);
    pending_ = {};
    if (eng::GameObject* go = self_.get()) go->SetActive(false);
}
