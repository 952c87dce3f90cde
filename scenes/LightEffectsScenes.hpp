// The development scene of the small light and mesh effects that no game flow places: a flickering
// point light over a lit ball, a tile of random vertex colours (R in the development environment gives it
// new ones) and a flat fan mesh on a circle (Space rebuilds it), seen by a camera of its own well away
// from the menu's island. Depends on: eng scene, the light and mesh effects.
#pragma once

#include "eng/scene.hpp"

namespace light_effects_scenes {

inline constexpr const char* kLightEffects = "LightEffectsTest";
inline constexpr const char* kFlickerLight = "FlickerLight";
inline constexpr const char* kColorTile = "RandomColorTile";
inline constexpr const char* kFireTrail = "FireTrail";

// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace light_effects_scenes
