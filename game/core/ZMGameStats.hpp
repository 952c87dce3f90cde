// What happened in one game: bounces, perfect chains, spins, bounce runs, fireballs, coins, masks, coin
// rushes, the highest game speed and multiplier; and a summary of them as analytics segmentation
// values. A plain object owned by the game manager, made at each game start from the menu and reset on
// restart. Main thread only. Depends on: BRV::Analytics (ISegmentable, Util), ZUMI::GameStat keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Analytics/Event.hpp"

class ZMGameStats : public BRV::Analytics::ISegmentable, public BRV::Analytics::ISegmentableFilter {
  public:
    ZMGameStats() = default;

    // Every field back to its first value (MultiplierMax and GameSpeed 1, the rest 0).
    void Reset() { *this = ZMGameStats(); }
    // One landing: its perfect-chain length, its spins and its bounce run.
    void AddStats(int perfects, int spins, int bounceChain);
    // Kept for the analytics hooks; writes nothing.
    void LogStats() {}

    // The summary pairs, in their fixed order; the filter is not used.
    BRV::Analytics::SegmentationMap
    GetSegmentationDataWithFilter(const std::vector<std::string>& filterKeys) override;
    BRV::Analytics::SegmentationMap GetSegmentationData(const std::vector<std::string>& filterKeys) override {
        return GetSegmentationDataWithFilter(filterKeys);
    }

    std::int32_t perfectTotal = 0;
    std::int32_t spinTotal = 0;
    std::int32_t bounceChainTotal = 0;
    std::int32_t maxPerfectChain = 0;
    std::int32_t maxSpinChain = 0;
    std::int32_t maxBounceChainChain = 0;
    std::int32_t MaskSpawnTotal = 0;
    std::int32_t MultiplierMax = 1;
    std::int32_t BounceTotal = 0;
    float GameSpeed = 1.0f;
    std::int32_t FireballsSpawned = 0;
    std::int32_t FireballsHit = 0;
    std::int32_t CoinsCollected = 0;
    std::int32_t CoinsLost = 0;
    std::int32_t CoinsBurnt = 0;
    std::int32_t RushCoinsCollected = 0;
    std::int32_t Rushes = 0;
};
