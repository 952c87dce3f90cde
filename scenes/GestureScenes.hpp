// The development scene of the gesture detectors that no game flow places: a swipe detector and a tap
// detector over the whole screen, each reporting to nobody (no class of the game receives their
// gestures yet), so a developer can watch them follow a finger. Depends on: eng scene, BRVSwipeControl,
// BRVTapControl.
#pragma once

#include "eng/scene.hpp"

namespace gesture_scenes {

inline constexpr const char* kGestures = "GesturesTest";

// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace gesture_scenes
