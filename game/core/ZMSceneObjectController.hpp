// Activates its scene object in one game state and deactivates it `delay` seconds of game time after
// another state begins. Depends on: eng core and routine, ZMGameStateManager.
#pragma once

#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "framework/ZMGameStateManager.hpp"

class ZMSceneObjectController : public eng::Behaviour {
  public:
    ZMGameState activeState = ZMGameState::Game;
    float delay = 1.0f;

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnGameStateChange(ZMGameState state);
    eng::Routine DeactivateAfterDelay();
    eng::Subscription listener_;
    eng::RoutineHandle pending_;
    // Kept off the object so the pending deactivation survives the object going inactive.
    eng::ObjectRef self_;
};
