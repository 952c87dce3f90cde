// The coin-rush scene, added on top of the game scene by the coin-rush transition: its camera, the
// character that carries the rush shape, the exit clouds, the two background layers and the moon.
#pragma once

namespace coin_rush_scene {

inline constexpr const char* kName = "CoinRush";

void Build();

} // namespace coin_rush_scene
