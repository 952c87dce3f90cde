// The score at which a game enters its next coin rush, and the rush's coins that the game core counts.
// The game core needs the rule to hold back fireballs just before a rush; the coin-rush manager
// (ZMCoinRushManager, in the world) inherits it, so `ZMCoinRushManager::GetCoinRushTriggerScore` and
// `ZMCoinRushManager::RushCoinsCollected` are these. Depends on: eng/events.
#pragma once

#include <cstdint>

#include "eng/events.hpp"

class ZMCoinRushTrigger {
  public:
    // 100 before the first rush of a session, else 500 x previousRushesInSession (100, 500, 1000,
    // 1500, ...). A negative count is logged and read as 0.
    static std::int32_t GetCoinRushTriggerScore(int previousRushesInSession);
    // The coins collected in the coin-rush scene (scored, unscaled, on the way back to the game).
    static inline std::int32_t RushCoinsCollected = 0;
    // Raised by the game manager for each rush coin it counts; the coin-rush spawner of the scene
    // answers with its collect sound (ZMCoinRushSpawner::PlayCollectSound).
    static inline eng::Event<> OnRushCoinCounted;
};
