/*
 * Fills a particle system once with a fixed set of stars, and pulses the scale of star sprites.
 * The field's Start measures its half extents from the local scale and its first Update scatters
 * the particles inside them, so Start has to run first. Each sprite draws its own sizes, phase and
 * rate in Start, and its Update works out the size from the clock alone.
 */
#include "game/world/QXBackgroundStar.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "eng/log.hpp"
#include "eng/particles.hpp"
#include "eng/random.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVRandom.hpp"

// ----- ZMBackgroundStarParticleController ----------------------------------------------------------

int ZMBackgroundStarParticleController::StarAlpha(float y, float sy) {
    // The lower half clamps to 0, so a star there has alpha 50; one at half of sy gets 50 + 102.5,
    // cut to 152, and one at the top 255.
    const float up = sy > 0.0f ? std::clamp(y / sy, 0.0f, 1.0f) : 0.0f;
    return static_cast<int>(50.0f + 205.0f * up);
}

void ZMBackgroundStarParticleController::Start() {
    const glm::vec3 s = transform().localScale;
    starRange = {0.45f * s.x, 0.45f * s.y};
}

void ZMBackgroundStarParticleController::Update() {
    if (!gen) return;
    // Cleared before the lookup, so a missing particle system is warned about once and not on
    // every frame.
    gen = false;
    auto* system = GetComponent<eng::ParticleSystem>();
    if (!system) {
        eng::log::warning("ZMBackgroundStarParticleController - no particle system on " + gameObject().name);
        return;
    }
    std::vector<eng::Particle> stars(kStarCount);
    for (eng::Particle& p : stars) {
        p.position = BRVRandom::Vector3(starRange.x, starRange.y, 0.0f);
        p.startSize = BRVRandom::Spread(0.8f, 0.2f);
        p.startColor = {255, 255, 255, static_cast<std::uint8_t>(StarAlpha(p.position.y, starRange.y))};
        p.remainingLifetime = p.startLifetime = 10.0f;
        p.randomSeed = 0;
        p.rotation = 45.0f;
    }
    system->SetParticles(stars, kStarCount);
}

// ----- QXBackgroundStar ----------------------------------------------------------------------------

void QXBackgroundStar::Start() {
    const float r = eng::random::range(0.5f, 0.7f);
    startScale = glm::vec3(0.5f * r);
    glowScale = glm::vec3(1.42f * r);
    timeOffset = eng::random::range(0.0f, 100.0f);
    timeSpeed = eng::random::range(0.2f, 0.45f);
}

void QXBackgroundStar::Update() {
    // The phase runs from 0 to 2 and is folded at 1: 1.5 becomes 0.5, so the star shrinks along
    // the path it grew by.
    const float t = std::fmod(eng::time::time() * timeSpeed + timeOffset, 2.0f);
    const float pingpong = t > 1.0f ? 2.0f - t : t;
    const float k = BRVEase::QuadInOut(pingpong);
    transform().localScale = startScale + (glowScale - startScale) * k;
}
