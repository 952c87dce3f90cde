// What the game scene wires: the lava surface the platform and ball splash, the named effect emitters
// of the landings, the landing bursts through their interfaces, and the mask manager that hears a lost
// colour.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/world/ZMMaskManager.hpp"
#include "render/OmniEmitterManager.hpp"
#include "render/ParticleEmissionController.hpp"
#include "scenes/GameTemplates.hpp"
#include "tests/game/core/GameWorld.hpp"

namespace {

float strongestWave(QXLiquid& lava) {
    float m = 0.0f;
    for (float v : lava.PrimaryBuffer())
        m = std::max(m, std::abs(v));
    return m;
}

TEST(GameSceneWiring, ALandingPunchSplashesTheLavaSurface) {
    GameWorld w;
    ASSERT_NE(w.lava, nullptr);
    EXPECT_EQ(w.platform->liquid.get(), static_cast<eng::Component*>(w.lava));
    std::fill(w.lava->PrimaryBuffer().begin(), w.lava->PrimaryBuffer().end(), 0.0f);
    w.platform->SetPlatformAngle(94.0f, false);
    std::fill(w.lava->PrimaryBuffer().begin(), w.lava->PrimaryBuffer().end(), 0.0f);
    w.platform->PunchPlatform(false);
    EXPECT_GT(strongestWave(*w.lava), 0.5f);
}

TEST(GameSceneWiring, TurningThePlatformRipplesTheLavaSurface) {
    GameWorld w;
    w.platform->SetPlatformAngle(30.0f, false);
    std::fill(w.lava->PrimaryBuffer().begin(), w.lava->PrimaryBuffer().end(), 0.0f);
    w.platform->SetPlatformAngle(31.0f, false);
    EXPECT_GT(strongestWave(*w.lava), 0.0f);
}

TEST(GameSceneWiring, PerfectAndFireballLandingsFireTheirNamedEmitters) {
    GameWorld w;
    for (const std::string& id :
         {game_templates::kPerfectBounceEffect, game_templates::kFireballImpactEffect}) {
        OmniEmitter* e = OmniEmitterManager::GetEmitterWithIdentifier(id);
        ASSERT_NE(e, nullptr) << id;
        ASSERT_NE(e->particleSystem(), nullptr) << id;
        e->particleSystem()->Clear();
    }
    w.ball->CollideEffect(true, QXMatchType::Yellow);
    w.ball->CollideEffectFire();
    EXPECT_FALSE(w.h.logged("cannot be found"));
    for (const std::string& id :
         {game_templates::kPerfectBounceEffect, game_templates::kFireballImpactEffect})
        EXPECT_GT(OmniEmitterManager::GetEmitterWithIdentifier(id)->particleSystem()->particleCount(), 0)
            << id;
}

TEST(GameSceneWiring, ALandingFiresTheRingAndTheTintedStones) {
    GameWorld w;
    auto* ringObject = eng::GameObject::Create("SmokeRing");
    auto* ringParticles = ringObject->AddComponent<eng::ParticleSystem>();
    ringParticles->playOnAwake = false;
    w.ball->smokeRingEmitter = eng::Ref<eng::Component>(ringObject->AddComponent<RingParticleEmitter>());
    auto* stoneObject = eng::GameObject::Create("Stones");
    auto* stoneParticles = stoneObject->AddComponent<eng::ParticleSystem>();
    stoneParticles->playOnAwake = false;
    auto* stones = stoneObject->AddComponent<StoneParticleEmissionController>();
    stones->particleCount = 4;
    w.ball->stoneParticleEmitter = eng::Ref<eng::Component>(stones);
    ringParticles->Clear();
    stoneParticles->Clear();
    w.ball->CollideEffect(false, QXMatchType::Red);
    EXPECT_EQ(ringParticles->particleCount(), 40);
    ASSERT_EQ(stoneParticles->particleCount(), 4);
    EXPECT_EQ(stones->particleColor, QXGameManager::GetColor(QXMatchType::Red));
}

TEST(GameSceneWiring, ALostColourStartsTheMaskCountdown) {
    GameWorld w;
    ASSERT_NE(eng::FindObjectOfType<ZMMaskManager>(), nullptr);
    ZMMaskManager::Reset();
    w.ball->shapes[0]->alive = false;
    QXGameManager::OnShapeCountChanged();
    EXPECT_TRUE(ZMMaskManager::CountdownActive);
}

} // namespace
