// The stone burst of a landing: a jittered ring in the emitter's x-y plane launched along its third
// axis, in the colour written before the call, previewing itself only in the development environment.
#include <gtest/gtest.h>

#include <cmath>

#include "eng/app.hpp"
#include "eng/random.hpp"
#include "render/ParticleEmissionController.hpp"
#include "support/harness.hpp"

namespace {

struct Stones {
    testing_support::Harness h;
    eng::ParticleSystem* ps = nullptr;
    StoneParticleEmissionController* stones = nullptr;
    // The seed is set before anything is created, so each case draws the same random numbers.
    // Playing on awake and the steady rate are switched off, so every particle counted later comes
    // from a burst.
    Stones() {
        eng::random::seed(142);
        eng::GameObject* go = eng::GameObject::Create("Stones");
        ps = go->AddComponent<eng::ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 0.0f;
        stones = go->AddComponent<StoneParticleEmissionController>();
    }
};

TEST(StoneParticleEmissionController, TheDefaultsOfTheBurst) {
    Stones s;
    EXPECT_EQ(s.stones->particleCount, 40);
    EXPECT_FLOAT_EQ(s.stones->emitForce, 5.0f);
    EXPECT_FLOAT_EQ(s.stones->lifetime, 1.0f);
    EXPECT_FLOAT_EQ(s.stones->size, 1.0f);
    EXPECT_FLOAT_EQ(s.stones->sizeVariance, 0.05f);
    EXPECT_FLOAT_EQ(s.stones->yVariance, 0.1f);
    EXPECT_FLOAT_EQ(s.stones->launchBase, 2.0f);
    EXPECT_EQ(s.stones->particleColor, glm::vec4(1.0f));
    EXPECT_FLOAT_EQ(s.stones->autoEmitRate, 0.5f);
}

TEST(StoneParticleEmissionController, ARingOfParticlesEachInItsSlotLiftedAlongTheThirdAxis) {
    // Seven does not divide 360 evenly, so the slots are also checked at fractional angles.
    for (const int count : {4, 7, 40}) {
        Stones s;
        s.stones->particleCount = count;
        s.stones->particleColor = {0.0f, 1.0f, 0.0f, 0.5f};
        s.stones->Emit();
        ASSERT_EQ(s.ps->particleCount(), count);
        for (int i = 0; i < count; ++i) {
            const eng::Particle& p = s.ps->particles()[static_cast<std::size_t>(i)];
            const glm::vec3 v = p.velocity;
            EXPECT_NEAR(std::hypot(v.x, v.y), 5.0f, 1e-4f); // (cos, sin) x emitForce
            // The lift is (2 plus or minus 0.1) x 5, between 9.5 and 10.5, and does not depend on
            // the slot.
            EXPECT_GE(v.z, (2.0f - 0.1f) * 5.0f - 1e-4f);
            EXPECT_LE(v.z, (2.0f + 0.1f) * 5.0f + 1e-4f);
            const float slot = 360.0f / static_cast<float>(count) * static_cast<float>(i);
            float off = std::atan2(v.y, v.x) * 57.2957795f - slot;
            // atan2 gives angles from -180 to 180 while slots run up to 360. For slot 270 it gives
            // about -90, a difference of -360, which the remainder turns into 0.
            off = std::remainder(off, 360.0f);
            // With 40 particles the slots are 9 degrees apart, less than the jitter of 10, so
            // neighbours may change places. Each one is therefore compared with its own slot and
            // not with the next particle.
            EXPECT_LE(std::abs(off), 10.0f + 1e-3f) << count << " particles, #" << i;
            EXPECT_GE(p.startSize, 0.95f - 1e-5f);
            EXPECT_LE(p.startSize, 1.05f + 1e-5f);
            EXPECT_FLOAT_EQ(p.startLifetime, 1.0f);
            // An alpha of 0.5 is 127.5 in bytes and is rounded up to 128.
            EXPECT_EQ(p.startColor, eng::Color32(0, 255, 0, 128));
        }
    }
}

TEST(StoneParticleEmissionController, NothingWhenTheCountIsZeroOrLess) {
    for (const int count : {0, -3}) {
        Stones s;
        s.stones->particleCount = count;
        s.stones->Emit();
        EXPECT_EQ(s.ps->particleCount(), 0) << count;
    }
}

TEST(StoneParticleEmissionController, PreviewsItselfEveryHalfSecondOnlyInTheDevelopmentEnvironment) {
    for (const bool dev : {false, true}) {
        Stones s;
        eng::app::setDevelopment(dev);
        s.stones->particleCount = 3;
        // Longer than the run, so no particle dies and the count is the sum of all bursts.
        s.stones->lifetime = 10.0f;
        s.h.seconds(2.05f);
        if (dev) {
            // A burst every 0.5 s makes about four in 2.05 s, or 12 particles. The limits allow
            // one burst more or less, depending on when the first one falls.
            EXPECT_GE(s.ps->particleCount(), 3 * 3);
            EXPECT_LE(s.ps->particleCount(), 3 * 5);
        } else {
            EXPECT_EQ(s.ps->particleCount(), 0);
        }
        // Restores the global flag for the next tests.
        eng::app::setDevelopment(false);
    }
}

} // namespace
