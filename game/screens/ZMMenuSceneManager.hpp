// A listener of the menu scene that hears the game-state changes until the game begins, and then lets
// go of them from inside its own handler. Depends on: the game states.
#pragma once

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/ZMGameState.hpp"

class ZMMenuSceneManager : public eng::Behaviour {
  public:
    ZMMenuSceneManager() { setWantsUpdate(false); }
    // Whether it still listens to the game-state changes.
    bool IsListening() const { return static_cast<bool>(stateListener_); }

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnGameStateChange(ZMGameState state);
    eng::Subscription stateListener_;
};
