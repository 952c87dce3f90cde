// Gives a pooled particle effect back to its pool once it has played out (its system stopped and no
// particle left), so the game's effect pools never run dry.
#pragma once

#include "eng/core.hpp"

class ReturnWhenDone : public eng::Behaviour {
  public:
    // Seconds an effect may play before it goes back regardless.
    float maxLifetime = 4.0f;
    bool onMessage(std::string_view op, const std::any& arg) override;
    void Update() override;

  private:
    float age_ = 0.0f;
};
