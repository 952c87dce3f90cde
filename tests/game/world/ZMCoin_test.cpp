/*
 * Tests a single coin from its spawn to its return to the pool. A touch either collects or burns
 * it, depending on the shape in play, and running out of lives removes it. The coin then leaves
 * the spawner's active list and becomes idle in the pool again. The effects are not present in the
 * tests, so the log line about a missing emitter shows which effect was asked for. Other tests
 * cover the timed growth after a spawn, the sort order, and the plain collectable underneath.
 */
#include "game/world/ZMCoin.hpp"

#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "game/world/ZMCoinSpawner.hpp"
#include "support/harness.hpp"
#include "world_helpers.hpp"

namespace {

class ZMCoinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        worldtest::registerCoinTemplates();
        worldtest::makeDynamicRoot();
        worldtest::tutorialMessagesDone();
        auto* go = eng::GameObject::Create("CoinSpawner");
        go->SetActive(false);
        spawner = go->AddComponent<ZMCoinSpawner>();
        spawner->coinTemplate = "Test/Coin";
        go->SetActive(true);
    }
    // Puts one coin in play without a formation. The coin needs its spawner and its entry in the
    // active list, because collecting it takes it off that list and may ask for a new spawn.
    ZMCoin* spawn(glm::vec3 at = {0.0f, 10.0f, -2.0f}) {
        ZMCoin* c = spawner->coinPool->GetInstance(at);
        c->SetCoinSpawner(spawner);
        spawner->activeCoins.emplace_back(c);
        return c;
    }
    testing_support::Harness h;
    ZMCoinSpawner* spawner = nullptr;
};

TEST_F(ZMCoinTest, ACollectedCoinScoresOnceAndGoesBack) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    ZMCoin* c = spawn();
    worldtest::touch(*c);
    worldtest::touch(*c); // a second contact of the same spawn counts nothing
    EXPECT_EQ(g.gm->coinsTotal, 1);
    EXPECT_TRUE(h.logged("OmniEmitter[CoinCollectEffect] cannot be found"));
    EXPECT_TRUE(spawner->activeCoins.empty());
    // It was the only active coin, so collecting it also asks for the next formation.
    EXPECT_TRUE(spawner->spawnOnNextBounce);
    EXPECT_EQ(spawner->coinPool->Count(), 4);
}

TEST_F(ZMCoinTest, TheFireballBurnsACoinWithoutTheDespawnEffect) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    g.show(4);
    ZMCoin* c = spawn();
    worldtest::touch(*c);
    EXPECT_EQ(g.gm->coinsTotal, 0) << "burnt, not collected";
    EXPECT_TRUE(h.logged("OmniEmitter[CoinBurnEffect] cannot be found"));
    // Burning has its own effect. The coin still goes back to the pool, but not by way of the
    // removal that plays the despawn effect.
    EXPECT_FALSE(h.logged("OmniEmitter[CoinDespawnEffect] cannot be found"));
    EXPECT_EQ(spawner->coinPool->Count(), 4);
}

TEST_F(ZMCoinTest, AnOrdinaryShapeCollectsAndWithoutAGameManagerToo) {
    {
        worldtest::MiniGame g = worldtest::makeMiniGame();
        g.show(2);
        worldtest::touch(*spawn());
        EXPECT_EQ(g.gm->coinsTotal, 1);
        eng::Destroy(&g.gm->gameObject());
    }
    // The destroyed manager is gone only after a frame, so the second half must wait for one.
    h.frame();
    // The count is read before the spawn, which takes one coin out. Only a coin that really
    // returned brings it back to this number.
    const int idle = spawner->coinPool->Count();
    worldtest::touch(*spawn());
    EXPECT_EQ(spawner->coinPool->Count(), idle) << "collected and back in its pool without a manager";
}

TEST_F(ZMCoinTest, TheLastLifeRemovesWithEffectAndCountsALoss) {
    ZMCoin* c = spawn();
    EXPECT_FALSE(c->LoseLife(1));
    // A coin starts with two lives, so the second loss is the one that reports true and removes
    // it.
    EXPECT_TRUE(c->LoseLife(1));
    EXPECT_TRUE(h.logged("OmniEmitter[CoinDespawnEffect] cannot be found"));
}

TEST_F(ZMCoinTest, ThePopWaitsByHeightAndTakesPointEightSeconds) {
    ZMCoin* high = spawn({0.0f, 10.0f, 0.0f});
    ZMCoin* low = spawn({2.0f, 4.0f, 0.0f});
    // The timer starts below zero to delay the growth: at height 4 the wait is 0.15 s, and one
    // frame has already been added. The coin at height 10 is growing within three frames.
    EXPECT_FLOAT_EQ(low->coinSpawnElasticTimer, -0.15f + eng::time::deltaTime());
    h.frames(3);
    EXPECT_GT(high->transform().localScale.x, 0.0f);
    EXPECT_FLOAT_EQ(low->transform().localScale.x, 0.0f);
    h.seconds(0.76f);
    EXPECT_FLOAT_EQ(high->transform().localScale.x, 2.0f);
    // The coin was spawned at z = 0, and the finished pop leaves it at -2.
    EXPECT_FLOAT_EQ(high->transform().position().z, -2.0f);
    // The low coin runs about 0.15 s behind, so it is still growing when the high one is done; the
    // next 0.2 s cover the rest.
    EXPECT_LT(low->CoinSpawnElasticProgress(), 1.0f);
    h.seconds(0.2f);
    EXPECT_FLOAT_EQ(low->transform().localScale.x, 2.0f);
}

TEST_F(ZMCoinTest, ThePopStandsStillAtTimeScaleZero) {
    ZMCoin* c = spawn();
    eng::time::setTimeScale(0.0f);
    h.seconds(1.0f);
    // One second would be enough for the whole 0.8 s pop if it ran on real time. The small
    // allowance covers a step taken before time was stopped.
    EXPECT_LT(c->CoinSpawnElasticProgress(), 0.1f);
}

TEST_F(ZMCoinTest, CollectablesCompareByCreationOrder) {
    // Both coins spawn at the same place, so position cannot decide the order.
    ZMCoin* a = spawn();
    ZMCoin* b = spawn();
    EXPECT_EQ(a->CompareTo(b), -1);
    EXPECT_EQ(b->CompareTo(a), 1);
    EXPECT_EQ(a->CompareTo(a), 0);
    // A null counts as smaller, so it sorts before a coin.
    EXPECT_EQ(a->CompareTo(nullptr), 1);
}

TEST(ZMCollectable, WithoutResponderTheFirstAndLastStepsStillRun) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Plain");
    auto* c = go->AddComponent<ZMCollectable>();
    // A weak reference still tells whether the object lives after it is destroyed, which the raw
    // pointer cannot.
    auto ref = go->ref();
    c->Collect();
    h.frame();
    EXPECT_FALSE(ref); // the base destroys its object
}

} // namespace
