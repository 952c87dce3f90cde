// The development scene of the camera and material effects that no game flow places yet: a banner
// captured once by a camera of its own, a ribbon camera that draws one frame per enable, a switched pair
// of renderers, a forced draw order, a one-frame flash, a rim-lit ball aimed at the view, an eased colour
// fade, the heat shimmer's force, a sorting layer, sprite and texture-sheet frames, scrolling and bumped
// textures, asset-quality textures, a billboard and a floating rock, off to the side of the menu's island.
// Depends on: eng scene, the camera, renderer and material effects.
#pragma once

#include "eng/scene.hpp"

namespace camera_effects_scenes {

inline constexpr const char* kCameraEffects = "CameraEffectsTest";
inline constexpr const char* kShimmerMaterial = "HeatShimmer";
inline constexpr const char* kRimMaterial = "RimLitBall";

// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace camera_effects_scenes
