// The scene of the hint overlay screen, loaded by the screen loader with the other screens: the
// avoid-fireball hint (a fire icon dropping through the gap of the platform, an arrow pointing it down)
// and the tilt-to-collect hint (the rocking tilt picture with a coin swinging under it), each an animated
// object with its clip, kept out of view until its hint plays. Depends on: eng scene, ui and animation,
// the overlay screen, BRVAnimationController, UIColorAnimation, ZMTiltVisual.
#pragma once

#include "eng/scene.hpp"

namespace overlay_scene {

inline constexpr const char* kName = "GameUIOverlayScreen";

void Build(eng::Scene& scene);

} // namespace overlay_scene
