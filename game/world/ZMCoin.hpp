// The in-game coin (pooled by the coin spawner): pops into view with an elastic ease over 0.8 s of game
// time (later the farther it is from height 10), turns 90 degrees a second about its z axis, is worth
// one point when collected, is burnt by the fireball and, counted down by its spawner, leaves after two
// bounces. Depends on: ZMCollectable, ZMCoinSpawner, BRVEase, TemplatePool, the game manager's calls.
#pragma once

#include <string>

#include "eng/routine.hpp"
#include "game/world/ZMCollectable.hpp"

class ZMCoinSpawner;

class ZMCoin : public ZMCollectable {
  public:
    int bouncesBeforeRemoved = 2;
    int currentLife = 0;
    eng::Ref<ZMCoinSpawner> coinSpawner;
    float coinSpawnZ = -2.0f;
    float coinSpawnElasticZ = 3.0f;
    float coinSpawnElasticDuration = 0.8f;
    float coinSpawnElasticTimer = 0.0f;
    float coinSpawnEase = 0.0f;
    float spinOffsetTime = 0.0f;

    // The collect effect, then a point through the game manager.
    void OnCollect() override;
    void OnCollectComplete() override;
    // Through the spawner, at the coin's position.
    void CreateOnCollectEffect() override;
    void OnRemoveComplete() override;
    // The burn effect, then the burnt-coin count through the game manager.
    void OnBurn() override;
    // "CoinBurnEffect" at the coin, turned (0, 90, the coin's z angle); nothing without a spawner.
    void CreateOnBurnEffect();

    // Sets both the spawner and the responder.
    void SetCoinSpawner(ZMCoinSpawner* spawner);
    // Lowers the life; at 0 or below the coin is removed with its effect and true is returned.
    bool LoseLife(int amount);
    float CoinSpawnElasticProgress() const;
    // Scale ease x 2 and world z coinSpawnZ + lerp(coinSpawnElasticZ, 0, ease), ease = ElasticOut(p, 1,
    // 0.34).
    void SetCoinSpawnProgress(float progress01);
    // Takeable again, fresh life, the pop's delay from the height, progress 0 and the pop started.
    void OnSpawn();
    // Progress 0 and the pop stopped.
    void OnDespawn();

    void Start() override;
    void Update() override;
    const eng::MessageTable& messageTable() const override;

  private:
    // The staggered start angle from the coin's place on the screen (its first active frame only).
    void Setup();
    eng::Routine SpawnPop();
};

// A rigid-body template and a count for a coin-loss burst; nothing uses it.
class ZMCoinLossEffect : public eng::Behaviour {
  public:
    std::string coinPhysicsTemplate;
    int count = 5;
};
