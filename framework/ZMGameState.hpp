// The coarse states the game runs in. Depends on: nothing.
#pragma once

#include <cstdint>

enum class ZMGameState : std::int32_t {
    None = 0,
    Menu = 1,
    Game = 2,
    CoinRush = 3,
    MoonReached = 4,
    EndScreen = 5,
    Loading = 6,
};

// The enumerator's name ("Menu"); the number as text for a value outside the enumeration.
const char* toString(ZMGameState s);
