/*
 * Turns a particle system's emission on or off by comparing the game state with activeState, once
 * in Awake and again on every state change.
 */
#include "render/ZMParticleController.hpp"

eng::ParticleSystem* ZMParticleController::component() {
    // The flag remembers a failed lookup too, so an object without a particle system is searched
    // only once.
    if (!_component && !componentChecked) {
        _component = eng::Ref<eng::ParticleSystem>(GetComponent<eng::ParticleSystem>());
        componentChecked = true;
    }
    return _component.get();
}

void ZMParticleController::Awake() {
    listener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [this](ZMGameState s) { Apply(s); });
    Apply(ZMGameStateManager::GameState());
}

void ZMParticleController::OnDestroy() { listener_.reset(); }

void ZMParticleController::Apply(ZMGameState s) {
    eng::ParticleSystem* ps = component();
    if (!ps) return;
    const bool on = s == activeState;
    ps->playOnAwake = on;
    ps->emissionEnabled = on;
    // A system that is still playing is not restarted when the state returns.
    if (on && !ps->isPlaying()) ps->Play();
}
