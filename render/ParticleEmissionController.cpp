/*
 * Builds particles one at a time and adds them to the system with a velocity worked out here. Both
 * ring bursts loop over particleCount, turn RingDegrees into a direction, scale it by emitForce
 * and pass it to EmitParticle. The base Update calls the virtual Emit on a timer, so a derived
 * burst previews itself in development.
 */
#include "render/ParticleEmissionController.hpp"

#include <cmath>

#include "eng/app.hpp"
#include "eng/random.hpp"
#include "eng/time.hpp"
#include "framework/BRVColor.hpp"
#include "framework/BRVMath.hpp"
#include "framework/BRVRandom.hpp"

eng::ParticleSystem* ParticleEmissionController::particleSystem() {
    if (!_particleSystem)
        _particleSystem = eng::Ref<eng::ParticleSystem>(GetComponent<eng::ParticleSystem>());
    return _particleSystem.get();
}

bool ParticleEmissionController::CanAutoEmit() const {
    // With the timer at 10 and a rate of 0.5 the next burst comes in the first frame after 10.5; a
    // rate of 0 or less turns the preview off.
    return autoEmitRate > 0.0f && eng::time::time() > autoEmitTimer + autoEmitRate;
}

void ParticleEmissionController::Update() {
    if (!eng::app::isDevelopment()) return;
    if (CanAutoEmit()) {
        Emit();
        autoEmitTimer = eng::time::time();
    }
}

void ParticleEmissionController::EmitParticle(const glm::vec3& velocity, float size, float lifetime,
                                              const glm::vec4& color) {
    eng::ParticleSystem* ps = particleSystem();
    if (!ps) return;
    eng::Particle p;
    // A world-space system needs the object's position, while in a local one zero already means
    // the object itself.
    p.position =
        ps->simulationSpace == eng::SimulationSpace::World ? transform().position() : glm::vec3(0.0f);
    p.velocity = velocity;
    p.startSize = size;
    p.startLifetime = lifetime;
    p.remainingLifetime = lifetime;
    p.startColor = BRVColor::ToColor32(color);
    p.randomSeed = eng::random::next();
    ps->AddParticle(p); // one more live particle; the others stay as they are
}

void RingParticleEmitter::Emit() {
    if (particleCount <= 0) return;
    for (int i = 0; i < particleCount; ++i) {
        // With 40 particles the step is 9 degrees, so particle 10 leaves at 90 degrees, along the
        // third axis.
        const float angle = RingDegrees(i) * BRVMath::Deg2Rad;
        const glm::vec3 dir{std::cos(angle), eng::random::range(-yVariance, yVariance), std::sin(angle)};
        const float s = eng::random::range(size - sizeVariance, size + sizeVariance);
        EmitParticle(dir * emitForce, s, lifetime, glm::vec4(1.0f));
    }
}

void StoneParticleEmissionController::Emit() {
    if (particleCount <= 0) return;
    for (int i = 0; i < particleCount; ++i) {
        const float s = size + BRVRandom::Spread(sizeVariance);
        const float deg = RingDegrees(i) + BRVRandom::Spread(10.0f);
        const float a = deg * BRVMath::Deg2Rad;
        // The ring lies in the first two axes here and launchBase fills the third. The direction
        // is not normalised: with a base of 2 and a force of 5 the third speed is about 10 against
        // 5 outward.
        const glm::vec3 dir{std::cos(a), std::sin(a), launchBase + BRVRandom::Spread(yVariance)};
        EmitParticle(dir * emitForce, s, lifetime, particleColor);
    }
}
