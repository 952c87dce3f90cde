// The game scene's effects: the coins' named bursts, the fireworks' emitter points in their colours,
// the embers that run only in play and speed up in god mode, and the scene's smoke trail as the template
// of its pool.
#include <set>

#include <gtest/gtest.h>

#include "framework/TemplateManager.hpp"
#include "game/core/ZMColor.hpp"
#include "game/screens/ZMGameOverTransitionManager.hpp"
#include "render/OmniEmitterManager.hpp"
#include "render/OmniEmitterPoint.hpp"
#include "render/ZMParticleAccelerator.hpp"
#include "render/ZMParticleController.hpp"
#include "scenes/GameTemplates.hpp"
#include "tests/game/core/GameWorld.hpp"

namespace {

TEST(GameEffects, TheCoinsNamedBurstsFireWhereTheyAreAsked) {
    GameWorld w;
    for (const std::string& id : {game_templates::kCoinCollectEffect, game_templates::kCoinBurnEffect,
                                  game_templates::kCoinDespawnEffect}) {
        OmniEmitter* e = OmniEmitterManager::GetEmitterWithIdentifier(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->transform().parent(), nullptr) << id;
        OmniEmitterManager::EmitWithData(id, {1.0f, 2.0f, 3.0f});
        EXPECT_GE(e->particleSystem()->particleCount(), 10) << id;
        EXPECT_EQ(e->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f)) << id;
        w.h.seconds(1.0f);
        EXPECT_EQ(e->particleSystem()->particleCount(), 0) << id << ": a burst ends";
    }
    EXPECT_FALSE(w.h.logged("cannot be found"));
}

TEST(GameEffects, TheFireworkPointsFireInTheirOwnColoursWhileEnabled) {
    GameWorld w;
    auto* transition = eng::FindObjectOfType<ZMGameOverTransitionManager>();
    ASSERT_NE(transition, nullptr);
    ASSERT_EQ(transition->fireworkEmitterPoints.size(), 3u);
    OmniEmitter* firework = OmniEmitterManager::GetEmitterWithIdentifier(game_templates::kFireworkEffect);
    ASSERT_NE(firework, nullptr);
    w.h.seconds(3.0f);
    EXPECT_EQ(firework->particleSystem()->particleCount(), 0) << "off until a new high score";
    transition->SetFireworksEnabled(true);
    w.h.frames(2); // the first point has no delay
    const auto* first = dynamic_cast<OmniEmitterPoint*>(transition->fireworkEmitterPoints[0].get());
    ASSERT_NE(first, nullptr);
    ASSERT_GE(firework->particleSystem()->particleCount(), 30);
    EXPECT_EQ(firework->particleSystem()->particles()[0].startColor,
              eng::render::toColor32(ZMColor::Yellow()));
    std::set<std::uint32_t> colours;
    for (int i = 0; i < 150; ++i) {
        w.h.frame();
        for (const eng::Particle& p : firework->particleSystem()->particles())
            colours.insert(static_cast<std::uint32_t>(p.startColor.r) << 16 |
                           static_cast<std::uint32_t>(p.startColor.g) << 8 | p.startColor.b);
    }
    EXPECT_EQ(colours.size(), 3u) << "each point colours its own bursts";
    transition->SetFireworksEnabled(false);
    w.h.seconds(3.0f);
    EXPECT_EQ(firework->particleSystem()->particleCount(), 0);
}

TEST(GameEffects, TheEmbersRunOnlyInPlayAndSpeedUpInGodMode) {
    GameWorld w;
    auto* embers = eng::FindObjectOfType<ZMParticleAccelerator>();
    ASSERT_NE(embers, nullptr);
    auto* ps = embers->GetComponent<eng::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    ASSERT_NE(embers->GetComponent<ZMParticleController>(), nullptr);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_FALSE(ps->emissionEnabled);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_TRUE(ps->emissionEnabled);
    w.h.seconds(1.0f);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_FLOAT_EQ(ps->startSpeed.max, embers->restSpeed);
    QXGameManager::OnGodModeEnabled.raise();
    EXPECT_FLOAT_EQ(ps->startSpeed.max, embers->activeSpeed);
    QXGameManager::OnGodModeDisabled.raise();
    EXPECT_FLOAT_EQ(ps->startSpeed.max, embers->restSpeed);
}

TEST(GameEffects, TheScenesSmokeTrailIsThePoolsTemplate) {
    GameWorld w;
    ASSERT_TRUE(TemplateManager::Exists());
    EXPECT_EQ(TemplateManager::Instance()->smokeTrailEffect, game_templates::kSmokeTrail);
    const auto& pool = TemplateManager::smokeTrailEffectPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool->GetInstance(), nullptr);
}

} // namespace
