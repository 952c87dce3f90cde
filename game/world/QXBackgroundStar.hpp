// The stars of the sky: a field of 35 still star particles scattered over the sky (those in its upper
// half brighter towards the top), and star sprites that slowly pulse between a small and a glowing size.
// Depends on: BRVRandom, BRVEase, eng particles/time/random.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

// Builds its particle system's stars once, on its first frame; the system must not simulate them.
class ZMBackgroundStarParticleController : public eng::Behaviour {
  public:
    static constexpr int kStarCount = 35;
    bool gen = true;           // the stars are still to be made
    glm::vec2 starRange{0.0f}; // half the field: 0.45 x the local scale

    // The alpha byte of a star at height y in a field reaching sy up and down.
    static int StarAlpha(float y, float sy);
    void Start() override;
    void Update() override;
};

class QXBackgroundStar : public eng::Behaviour {
  public:
    glm::vec3 startScale{1.0f}, glowScale{1.0f};
    float timeOffset = 0.0f;
    float timeSpeed = 0.5f;

    void Start() override;
    void Update() override;
};
