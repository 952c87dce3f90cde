#include "game/screens/ZMMenuSceneManager.hpp"

#include "framework/ZMGameStateManager.hpp"

void ZMMenuSceneManager::Awake() {
    eng::Ref<ZMMenuSceneManager> self(this);
    stateListener_ = ZMGameStateManager::OnGameStateChange.add([self](ZMGameState s) {
        if (ZMMenuSceneManager* m = self.get()) m->OnGameStateChange(s);
    });
}

void ZMMenuSceneManager::OnDestroy() {
    if (stateListener_ != 0) ZMGameStateManager::OnGameStateChange.remove(stateListener_);
    stateListener_ = 0;
}

void ZMMenuSceneManager::OnGameStateChange(ZMGameState state) {
    if (state != ZMGameState::Game) return;
    ZMGameStateManager::OnGameStateChange.remove(stateListener_);
    stateListener_ = 0;
}
