// The game scene: the platform of four quarter pieces over a flat lava ground, the ball with its four
// shapes and the fireball, its shadow, the game camera and light, and the managers play needs.
#pragma once

#include "eng/scene.hpp"

namespace game_scene {

inline constexpr const char* kName = "Game";

// Builds the scene's objects in the order their callbacks should run.
void Build(eng::Scene& scene);

} // namespace game_scene
