/*
 * Runs the particle emitters and the controllers around them in a harness that steps frames, and
 * reads the results from the particle system itself. The ring test emits by hand and inspects each
 * particle, whereas the controller test drives emission through the static game state and lets
 * time pass. The smoke trail tests turn on order: the manager has to exist before the trail is
 * activated, because the trail reports its path to it at that moment.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "eng/particles.hpp"
#include "framework/TemplateManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "render/ParticleEmissionController.hpp"
#include "render/ZMParticleController.hpp"
#include "render/ZMSmokeTrailTemplate.hpp"
#include "support/harness.hpp"

namespace {

TEST(RingParticleEmitter, SendsItsParticlesEvenlyRoundTheRing) {
    struct Case {
        int count;
        std::vector<float> degrees;
    };
    for (const Case& c : {Case{4, {0, 90, 180, 270}}, Case{3, {0, 120, 240}}, Case{1, {0}}}) {
        testing_support::Harness h;
        auto* go = eng::GameObject::Create("Ring");
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        // Automatic play is off so that the count below comes from Emit alone.
        ps->playOnAwake = false;
        auto* ring = go->AddComponent<RingParticleEmitter>();
        ring->particleCount = c.count;
        ring->Emit();
        ASSERT_EQ(ps->particleCount(), c.count);
        for (int i = 0; i < c.count; ++i) {
            const eng::Particle& p = ps->particles()[static_cast<std::size_t>(i)];
            float deg = std::atan2(p.velocity.z, p.velocity.x) * 57.29578f;
            // atan2 gives -180 to 180, so the particle at 270 arrives as -90 and is lifted by 360.
            // The limit is -1 rather than 0 so that rounding just below 0 is not turned into
            // nearly 360.
            if (deg < -1.0f) deg += 360.0f;
            EXPECT_NEAR(deg, c.degrees[static_cast<std::size_t>(i)], 0.01f) << c.count << " #" << i;
            EXPECT_NEAR(std::hypot(p.velocity.x, p.velocity.z), 5.0f, 1e-3f);
            // The vertical scatter is at most a tenth of the speed, 0.5, and comes on top of the
            // full horizontal 5.
            EXPECT_LE(std::abs(p.velocity.y), 0.1f * 5.0f + 1e-4f);
            EXPECT_NEAR(p.startSize, 1.0f, 0.05f + 1e-5f);
            EXPECT_FLOAT_EQ(p.startLifetime, 1.0f);
            EXPECT_EQ(p.startColor, eng::Color32(255, 255, 255, 255));
        }
    }
}

TEST(ZMParticleController, LeavingItsStateStopsEmittingButLetsLiveParticlesFinish) {
    testing_support::Harness h;
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    auto* go = eng::GameObject::Create("Embers");
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->rateOverTime = 20.0f;
    ps->startLifetime = eng::MinMax(1.0f);
    go->AddComponent<ZMParticleController>();
    h.seconds(0.5f);
    const int live = ps->particleCount();
    // At 20 a second for half a second about 10 are out, and none has reached its 1 s lifetime.
    EXPECT_GT(live, 5);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_FALSE(ps->playOnAwake);
    h.frames(2);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LE(ps->particleCount(), live);
    h.seconds(1.2f);
    EXPECT_EQ(ps->particleCount(), 0);
}

eng::GameObject* makeSmokeTrail() {
    auto* go = eng::GameObject::Create("SmokeTrail");
    // The object stays inactive until templatePath is set, since activation is what reads it.
    go->SetActive(false);
    go->AddComponent<eng::ParticleSystem>();
    go->AddComponent<ZMSmokeTrailTemplate>()->templatePath = "Test/SmokeTrail";
    go->SetActive(true);
    return go;
}

TEST(ZMSmokeTrailTemplate, NamesItselfThePoolsTemplateAndIsPutAway) {
    testing_support::Harness h;
    auto* manager = eng::GameObject::Create("TemplateManager")->AddComponent<TemplateManager>();
    auto* go = makeSmokeTrail();
    EXPECT_EQ(manager->smokeTrailEffect, "Test/SmokeTrail");
    EXPECT_FALSE(go->activeSelf());
    h.frame();
    EXPECT_EQ(go->GetComponent<ZMSmokeTrailTemplate>(), nullptr); // it took itself off
    EXPECT_NE(go->GetComponent<eng::ParticleSystem>(), nullptr);
}

TEST(ZMSmokeTrailTemplate, DoesNothingWithoutAManager) {
    testing_support::Harness h;
    auto* go = makeSmokeTrail();
    h.frame();
    EXPECT_TRUE(go->activeSelf());
    ASSERT_NE(go->GetComponent<ZMSmokeTrailTemplate>(), nullptr);
    EXPECT_TRUE(go->GetComponent<ZMSmokeTrailTemplate>()->enabled());
}

} // namespace
