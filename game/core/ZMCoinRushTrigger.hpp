// The score at which a game enters its next coin rush. The game core needs it to hold back fireballs
// just before a rush; the coin-rush manager (ZMCoinRushManager, in the world) inherits it, so
// `ZMCoinRushManager::GetCoinRushTriggerScore` is this one rule. Depends on: the standard library.
#pragma once

#include <cstdint>

class ZMCoinRushTrigger {
  public:
    // 100 before the first rush of a session, else 500 x previousRushesInSession (100, 500, 1000,
    // 1500, ...). A negative count is logged and read as 0.
    static std::int32_t GetCoinRushTriggerScore(int previousRushesInSession);
};
