// The coin-rush trigger score and the coins of the last rush. Depends on: nothing.
#pragma once

#include <cstdint>

class ZMCoinRushManager {
  public:
    // The coins collected in the coin-rush scene (the rush spawner sets it to 0 when it starts).
    static inline std::int32_t RushCoinsCollected = 0;

    // 100 for the first rush of a session, else 500 x previousRushesInSession.
    static std::int32_t GetCoinRushTriggerScore(int previousRushesInSession) {
        return previousRushesInSession == 0 ? 100 : 500 * previousRushesInSession;
    }
};
