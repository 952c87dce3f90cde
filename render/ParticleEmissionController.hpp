// Emitters that place their particles by code: the base (which, in the development environment only,
// fires itself every autoEmitRate seconds as a preview), the ring bursts' shared tuning, the smoke ring
// of a bounce and the stone burst of a landing. Depends on: eng particles, BRVRandom.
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

// What the two ring bursts share: how many particles go round the ring, how hard, how long they live
// and how big they are, with the variance of size and of the third direction.
class RingEmissionController : public ParticleEmissionController {
  public:
    int particleCount = 40;
    float emitForce = 5.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float sizeVariance = 0.05f;
    float yVariance = 0.1f;

  protected:
    // The angle of particle i of particleCount evenly round the ring, in degrees.
    float RingDegrees(int i) const {
        return 360.0f / static_cast<float>(particleCount) * static_cast<float>(i);
    }
};

class RingParticleEmitter : public RingEmissionController, public BurstEmitter {
  public:
    // particleCount particles evenly round a ring (white).
    void Emit() override;
};

// Its colour is TintedBurstEmitter::particleColor.
class StoneParticleEmissionController : public RingEmissionController, public TintedBurstEmitter {
  public:
    float launchBase = 2.0f;
    // particleCount particles round a ring with +-10 degrees of jitter, launched along the third axis.
    void Emit() override;
};
