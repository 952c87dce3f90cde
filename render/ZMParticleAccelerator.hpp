// Speeds a particle system up during god mode. Depends on: eng particles, QXGameManager's events.
#pragma once

#include "eng/events.hpp"
#include "eng/particles.hpp"

class ZMParticleAccelerator : public eng::Behaviour {
  public:
    float restSpeed = 0.5f;
    float activeSpeed = 5.0f;

    void Start() override;
    void OnDestroy() override;

  private:
    void SetSpeed(float s);
    eng::Subscription enabledListener_, disabledListener_;
};
