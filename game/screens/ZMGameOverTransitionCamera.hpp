// A camera of the game scene that rises when the game-over transition asks it to (a scene binding), and
// goes back to its resting place when the coin rush begins. Depends on: BRVTimer, BRVEase, game states.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "framework/ZMGameState.hpp"

class ZMGameOverTransitionCamera : public eng::Behaviour {
  public:
    ZMGameOverTransitionCamera() { setWantsUpdate(false); }
    float endY = 10.5f;                             // the height it rises to
    float duration = 0.5f;                          // seconds of the rise
    glm::vec3 defaultPosition{22.0f, 9.8f, -22.0f}; // its local resting place (fixed, set when created)

    // Rises from the resting place to its y of endY over `duration` (pause-aware timer, quadratic in).
    void Trigger();
    // The same after `delay` seconds of game time.
    void TriggerWithDelay(float delay);

    void Awake() override;
    void OnDestroy() override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Routine TriggerAfter(float delay);
    void OnGameStateChange(ZMGameState state);
    eng::Subscription stateListener_;
};
