// The named effects of a first game, from launch, headless on the virtual clock: every landing throws
// its smoke ring, a collected coin bursts its sparkles, the new high score sets off the fireworks over
// the end screen, and no effect the game asks for by name is missing.
#include <gtest/gtest.h>

#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/world/ZMCoin.hpp"
#include "game/world/ZMCoinSpawner.hpp"
#include "render/OmniEmitterManager.hpp"
#include "render/ParticleEmissionController.hpp"
#include "scenes/GameTemplates.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

int liveParticles(const std::string& identifier) {
    OmniEmitter* e = OmniEmitterManager::GetEmitterWithIdentifier(identifier);
    return e && e->particleSystem() ? e->particleSystem()->particleCount() : -1;
}

TEST(EffectsWholeGame, LandingsCoinsAndTheEndScreenFireTheirEffectsAndNoneIsMissing) {
    test_player::Launch e({.data = "effects-whole-game"});
    ASSERT_TRUE(e.until([] { return ZMGameStateManager::IsMenu(); }, 10.0f)) << "the menu never came";
    for (const std::string& id : {game_templates::kCoinCollectEffect, game_templates::kCoinBurnEffect,
                                  game_templates::kCoinDespawnEffect, game_templates::kFireworkEffect})
        EXPECT_EQ(liveParticles(id), 0) << id << " is not registered, or emits by itself";
    e.press("Play");
    ASSERT_TRUE(test_player::PlayPlatformLesson(e));
    ASSERT_TRUE(e.until(test_player::scored, 60.0f, test_player::match)) << "the tutorial never handed over";
    ASSERT_TRUE(e.until([] { return !test_player::shown(BRVUI::GetScreen<ZMTutorialScreen>()); }, 5.0f,
                        test_player::match));

    // A landing: the ring under the ball fills with smoke.
    auto* ring = eng::FindObjectOfType<RingParticleEmitter>();
    ASSERT_NE(ring, nullptr);
    ring->particleSystem()->Clear();
    const int bounces = test_player::Launch::traced("sound Bounce");
    ASSERT_TRUE(e.until([&] { return test_player::Launch::traced("sound Bounce") > bounces; }, 10.0f,
                        test_player::match));
    EXPECT_EQ(ring->particleSystem()->particleCount(), ring->particleCount);

    // A coin the ball touches bursts its sparkles where it was.
    ASSERT_TRUE(
        e.until([] { return ZMCoinSpawner::Instance() && !ZMCoinSpawner::Instance()->activeCoins.empty(); },
                30.0f, test_player::match))
        << "no coin came";
    ZMCoin* coin = ZMCoinSpawner::Instance()->activeCoins.front().get();
    ASSERT_NE(coin, nullptr);
    eng::Transform* touch = QXGameManager::Ball()->transform().Find("Touch");
    ASSERT_NE(touch, nullptr);
    const int coinSounds = test_player::Launch::traced("sound Coin ");
    ASSERT_TRUE(e.until([&] { return test_player::Launch::traced("sound Coin ") > coinSounds; }, 2.0f,
                        [&] { coin->transform().setPosition(touch->position()); }));
    const int sparkles = liveParticles(game_templates::kCoinCollectEffect);
    EXPECT_GE(sparkles, 10);
    EXPECT_LE(sparkles, 19 * 2) << "one burst per collected coin";
    OmniEmitter* collect = OmniEmitterManager::GetEmitterWithIdentifier(game_templates::kCoinCollectEffect);
    EXPECT_LT(glm::length(collect->transform().position() - touch->position()), 1.0f);

    // The first game's score is a new high score: fireworks over the end screen.
    ASSERT_TRUE(e.until([] { return test_player::shown(BRVUI::GetScreen<ZMEndScreenOverlay>()); }, 60.0f,
                        test_player::miss))
        << "the game never ended";
    ASSERT_TRUE(e.until([] { return liveParticles(game_templates::kFireworkEffect) > 0; }, 6.0f))
        << "no fireworks after a new high score";

    EXPECT_EQ(testing_support::countLogged("cannot be found"), 0);
}

} // namespace
