// One-shot particle bursts as the game core fires them: the smoke ring of a landing
// (RingParticleEmitter) and the stones it throws up, which take their colour first
// (StoneParticleEmissionController). Depends on: glm.
#pragma once

#include <glm/glm.hpp>

class BurstEmitter {
  public:
    virtual ~BurstEmitter() = default;
    virtual void Emit() = 0;
};

// A burst that takes its colour before it fires.
class TintedBurstEmitter : public BurstEmitter {
  public:
    glm::vec4 particleColor{1.0f};
};
