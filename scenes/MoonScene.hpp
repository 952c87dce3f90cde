// The moon at the end of a coin rush, a root of its own in the coin-rush scene: the moon with its face,
// the eclipse animation that carries a moon-coloured copy of the player's shape before it, and the
// label that counts the rush's coins. Also the moon-shape templates, one per shape.
#pragma once

#include <string>

#include "eng/render.hpp"

namespace moon_scene {

// The moon-shape templates, by shape.
inline const std::string kMoonTriangle = "Moon/Triangle";
inline const std::string kMoonSquare = "Moon/Square";
inline const std::string kMoonCircle = "Moon/Circle";
inline const std::string kMoonHexagon = "Moon/Hexagon";
// The shooting star the eclipse animation throws.
inline const std::string kShootingStar = "Moon/ShootingStar";

// How long the moon-reached animation runs until its last event hands the game back.
inline constexpr float kAnimationLength = 4.0f;

// Registers the moon-shape templates once and builds the moon's root (its scene manager waits for
// MoonReached); its label is drawn in front of `camera`, the rush camera.
void Build(eng::render::Camera* camera);

} // namespace moon_scene
