// The game scene's effects: the coins' named bursts, the fireworks' emitter points in their colours,
// the embers that run only in play and speed up in god mode, and the scene's smoke trail as the template
// of its pool, and the lava pool that boils and flows around the platform.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "eng/physics.hpp"
#include "framework/TemplateManager.hpp"
#include "game/core/QVLiquid.hpp"
#include "game/core/ZMColor.hpp"
#include "game/screens/ZMGameOverTransitionManager.hpp"
#include "game/world/QXLava.hpp"
#include "render/OmniEmitterManager.hpp"
#include "render/OmniEmitterPoint.hpp"
#include "render/QXPaintPool.hpp"
#include "render/ZMParticleAccelerator.hpp"
#include "render/ZMParticleController.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/LavaPool.hpp"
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

// The lava lake around the platform heaves and churns from the scene's start, faster as the game speeds
// up, and flows a row every half second; its collider answers only its own rays and stops nothing.
TEST(GameEffects, TheLavaPoolBoilsFasterWithTheGameSpeedAndFlows) {
    GameWorld w;
    eng::GameObject* pool = eng::FindGameObject(lava_pool::kObject);
    ASSERT_NE(pool, nullptr);
    auto* lava = pool->GetComponent<QXLava>();
    auto* liquid = pool->GetComponent<QVLiquid>();
    auto* paint = pool->GetComponent<QXPaintPool>();
    ASSERT_NE(lava, nullptr);
    ASSERT_EQ(lava->liquid.get(), liquid);
    ASSERT_EQ(lava->paintPool.get(), paint);
    EXPECT_EQ(liquid->res, lava_pool::kRes);
    EXPECT_EQ(lava->boilBrushes.Count(), 3);
    EXPECT_TRUE(lava->isBoiling);

    // The picture flows a row every 0.5 s, the mesh under it heaves, and the beat at speed 2 is twice the
    // beat at speed 1 (a step every 0.4 s at speed 1, on whatever time scale the play runs).
    w.gm->gameSpeed = 1.0f;
    const int steps = lava->steps;
    const int rows = paint->pixelsMoved;
    w.h.seconds(4.0f);
    const int slow = lava->steps - steps;
    EXPECT_GE(slow, 6);
    EXPECT_LE(slow, 11);
    EXPECT_NEAR(paint->pixelsMoved - rows, slow * 0.8, 2.0) << "rows and steps keep their 0.5 : 0.4 pace";
    const auto& heights = liquid->mesh->vertices();
    ASSERT_EQ(heights.size(), static_cast<std::size_t>(lava_pool::kRes * lava_pool::kRes));
    EXPECT_TRUE(std::any_of(heights.begin(), heights.end(), [](const glm::vec3& v) { return v.y != 0.0f; }))
        << "the ripple surface lies flat";
    w.gm->gameSpeed = 2.0f;
    const int before = lava->steps;
    w.h.seconds(4.0f);
    EXPECT_NEAR(lava->steps - before, 2 * slow, 2);

    // Its rays find it; nothing collides with its layer.
    BRVPoint middle;
    EXPECT_TRUE(
        paint->RaycastHit({pool->transform().position() + glm::vec3(0.0f, 5.0f, 0.0f), {0, -1, 0}}, middle));
    EXPECT_EQ(middle.x, QXPaintPool::halfWidth);
    for (int other = 0; other < 32; ++other)
        EXPECT_TRUE(eng::physics::GetIgnoreLayerCollision(pool->layer, other)) << "layer " << other;
}

} // namespace
