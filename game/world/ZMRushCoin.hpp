// The coin of the coin-rush scene (pooled by the rush spawner, carried by a grid marker): rests, then
// makes a half turn every 2 s in a diagonal wave through the formation; every one collected counts
// into the rush's coins. Depends on: ZMCollectable, ZMCoinRushSpawner, ZMCoinRushManager, BRVEase.
#pragma once

#include "game/world/ZMCollectable.hpp"

class ZMCoinRushSpawner;

class ZMRushCoin : public ZMCollectable {
  public:
    float spinOffsetTime = 0.0f;
    eng::Ref<ZMCoinRushSpawner> coinSpawner;
    float spinAngle = 0.0f;
    float spinInterval = 2.0f;

    // The collect effect, the rush coin through the game manager (when there is one), one more rush coin.
    void OnCollect() override;
    void OnCollectComplete() override;
    void CreateOnCollectEffect() override;
    void OnRemoveComplete() override;
    // The burnt-coin count only (no effect).
    void OnBurn() override;

    void SetCoinSpawner(ZMCoinRushSpawner* spawner);
    // The spin phase from the marker's place: 0.04 x (local y - local x).
    void SetOffsetTime(const eng::Transform& marker);
    // The spin angle at a game time (rest below 0.7 of the interval, then a QuadInOut half turn).
    float SpinAngleAt(float gameTime) const;
    void Update() override;
};
