// Emitters that place their particles by code: the base (which, in the development environment only,
// fires itself every autoEmitRate seconds as a preview), the smoke ring of a bounce and the stone
// burst of a landing. Depends on: eng particles, BRVRandom.
#pragma once

#include <glm/glm.hpp>

#include "eng/particles.hpp"
#include "render/BurstEmitter.hpp"

class ParticleEmissionController : public eng::Behaviour {
  public:
    float autoEmitRate = 0.5f;
    float autoEmitTimer = 0.0f;

    // One burst (nothing in the base).
    virtual void Emit() {}
    bool CanAutoEmit() const;
    void Update() override;
    eng::ParticleSystem* particleSystem();

  protected:
    // Adds one particle at the origin of the system's simulation space.
    void EmitParticle(const glm::vec3& velocity, float size, float lifetime, const glm::vec4& color);

  private:
    eng::Ref<eng::ParticleSystem> _particleSystem;
};

class RingParticleEmitter : public ParticleEmissionController, public BurstEmitter {
  public:
    int particleCount = 40;
    float emitForce = 5.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float sizeVariance = 0.05f;
    float yVariance = 0.1f;
    // particleCount particles evenly round a ring (white).
    void Emit() override;
};

// Its colour is TintedBurstEmitter::particleColor.
class StoneParticleEmissionController : public ParticleEmissionController, public TintedBurstEmitter {
  public:
    int particleCount = 40;
    float emitForce = 5.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float sizeVariance = 0.05f;
    float yVariance = 0.1f;
    float launchBase = 2.0f;
    // particleCount particles round a ring with +-10 degrees of jitter, launched along the third axis.
    void Emit() override;
};
