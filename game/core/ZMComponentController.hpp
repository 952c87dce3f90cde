// Switches one component of its scene object on or off by game state (on while the state matches or
// the game is loading). Depends on: eng core, ZMGameStateManager.
#pragma once

#include "eng/core.hpp"
#include "framework/ZMGameStateManager.hpp"

// T is any component with an enabled flag (setEnabled).
template <class T> class ZMComponentController : public eng::Behaviour {
  public:
    ZMGameState activeState = ZMGameState::Game;

    // The component of kind T on this object, looked up once.
    T* component() {
        if (!_component && !componentChecked) {
            _component = eng::Ref<T>(GetComponent<T>());
            componentChecked = true;
        }
        return _component.get();
    }
    // Sets the enabled flag of the cached component.
    virtual void SetComponentEnabled(bool isEnabled) {
        if (T* c = component()) c->setEnabled(isEnabled);
    }

    void Awake() override {
        listener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange,
                                   [this](ZMGameState s) { OnGameStateChange(s); });
        OnGameStateChange(ZMGameStateManager::GameState());
    }
    void OnDestroy() override { listener_.reset(); }

  protected:
    bool componentChecked = false;
    eng::Ref<T> _component;

  private:
    void OnGameStateChange(ZMGameState) {
        if (component()) SetComponentEnabled(ZMGameStateManager::IsActiveState(activeState));
    }
    eng::Subscription listener_;
};
