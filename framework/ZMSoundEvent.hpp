// The game's sound effects by number. Depends on: nothing.
#pragma once

#include <cstdint>

// The values index the name table in toString and appear in the sound trace, so they must run from
// 0 without gaps, and a new effect belongs at the end.
enum class ZMSoundEvent : std::int32_t {
    Monster_Jump_Near_Miss = 0,
    Platform_Lose_Piece = 1,
    Platform_Enter = 2,
    Game_Paused = 3,
    Game_Unpaused = 4,
    Death = 5,
    HeartGem = 6,
    Bounce = 7,
    Bounce_Perfect = 8,
    Bounce_God = 9,
    Coin = 10,
    Coin_Burn = 11,
    Lose_GodMode = 12,
    Lose_Platform = 13,
    Platform_Turn = 14,
    Platform_LightUp_Blue = 15,
    Platform_LightUp_Green = 16,
    Platform_LightUp_Yellow = 17,
    Platform_LightUp_Red = 18,
    Platform_LockInCentre = 19,
    Platform_Stop = 20,
    MaskCollect = 21,
    Fireball = 22,
    Menu_Button = 23,
    Menu_Eruption = 24,
    CoinRushAndMoon = 25,
    CoinRushCollect = 26,
};

// The last value plus one (26 + 1); it sizes the name table and bounds its lookup.
inline constexpr int kSoundEventCount = 27;

// The enumerator's name ("Bounce_Perfect"); "" outside the enumeration.
const char* toString(ZMSoundEvent e);
