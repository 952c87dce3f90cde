// Lets a particle system emit only in one game state (exact equality; Loading does not count).
// Depends on: eng particles, ZMGameStateManager.
#pragma once

#include "eng/particles.hpp"
#include "framework/ZMGameStateManager.hpp"

class ZMParticleController : public eng::Behaviour {
  public:
    ZMGameState activeState = ZMGameState::Game;

    void Awake() override;
    void OnDestroy() override;
    eng::ParticleSystem* component();

  private:
    void Apply(ZMGameState s);
    eng::Ref<eng::ParticleSystem> _component;
    bool componentChecked = false;
    eng::Subscription listener_;
};
