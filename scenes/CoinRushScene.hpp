// The coin-rush scene, added on top of the game scene by the coin-rush transition: its camera, the
// character that carries the rush shape, the exit clouds, the two background layers, the spawner that
// lays the rush's formation out on a container scrolling down through the picture, and the moon.
#pragma once

#include <string>

namespace coin_rush_scene {

inline constexpr const char* kName = "CoinRush";
// The rush's pooled templates: the coin the character touches and the grid marker that carries it.
inline const std::string kRushCoin = "CoinRush/RushCoin";
inline const std::string kCoinMarker = "CoinRush/CoinMarker";
// The rush stands beside the game's world, its camera at the height of the world's origin, since the
// spawner's visible band is a band of world heights.
inline constexpr float kRushX = 200.0f;
// Where the spawner stands below the character (the formation is laid out 100 units above it) and how
// far the marker container scrolls down over the rush, so that the tallest formation has passed the
// picture before the character leaves at 6.5 s.
inline constexpr float kSpawnerY = -75.0f;
inline constexpr float kScrollDistance = 75.0f;
inline constexpr float kScrollDuration = 7.5f;

// Registers the rush coin and marker templates once (later calls do nothing).
void RegisterTemplates();

void Build();

} // namespace coin_rush_scene
