// The scenes of the start-up: the tiny entry scene that moves on to the loading scene at once, and the
// loading scene with the loading screen and the screen loader that loads the game's screens.
#pragma once

namespace startup_scenes {

inline constexpr const char* kEntry = "Entry";
inline constexpr const char* kLoading = "LoadingScreen";

// The entry scene: a camera, the entry screen, and the application's persistent instances.
void BuildEntry();
// The loading scene: a camera, the logo, the loading screen aimed at the game scene, the screen loader.
void BuildLoading();

} // namespace startup_scenes
