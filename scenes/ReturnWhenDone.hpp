// Gives a pooled particle effect back to its pool once it has played out (its system stopped and no
// particle left), so the game's effect pools never run dry.
#pragma once

#include "eng/core.hpp"

class ReturnWhenDone : public eng::Behaviour {
  public:
    // Seconds an effect may play before it goes back regardless.
    float maxLifetime = 4.0f;
    const eng::MessageTable& messageTable() const override;
    void Update() override;

  private:
    // "OnSpawn": the clock restarts and the system plays from clear.
    void OnSpawn();
    float age_ = 0.0f;
};
