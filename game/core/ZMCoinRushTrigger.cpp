/*
 * Works out the score for the next coin rush from the number of rushes already played.
 */
#include "game/core/ZMCoinRushTrigger.hpp"

#include <string>

#include "eng/log.hpp"

std::int32_t ZMCoinRushTrigger::GetCoinRushTriggerScore(int previousRushesInSession) {
    if (previousRushesInSession < 0) {
        eng::log::error("GetCoinRushTriggerScore - rushes cannot be negative: " +
                        std::to_string(previousRushesInSession));
        previousRushesInSession = 0;
    }
    // Zero needs its own case, since the product would give a threshold of 0.
    return previousRushesInSession == 0 ? 100 : 500 * previousRushesInSession;
}
