/*
 * Subscribes to the game-state changes on waking and drops the subscription at the first change to
 * Game or on destruction, whichever comes first; other states are ignored.
 */
#include "game/screens/ZMMenuSceneManager.hpp"

#include "framework/ZMGameStateManager.hpp"

void ZMMenuSceneManager::Awake() {
    eng::Ref<ZMMenuSceneManager> self(this);
    stateListener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState s) {
        if (ZMMenuSceneManager* m = self.get()) m->OnGameStateChange(s);
    });
}

void ZMMenuSceneManager::OnDestroy() { stateListener_.reset(); }

void ZMMenuSceneManager::OnGameStateChange(ZMGameState state) {
    if (state != ZMGameState::Game) return;
    stateListener_.reset();
}
