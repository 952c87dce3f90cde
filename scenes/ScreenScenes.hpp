// The scenes of the game's screens, one screen each, loaded on top of the others by the screen loader at
// start-up: the main menu, the game's UI, the end screen, the tutorial screen, the pause and countdown
// screens and the pause screen's confirmations.
#pragma once

#include <string>
#include <vector>

namespace screen_scenes {

// The scenes of the pause screen's confirmations, as the modals present them.
inline constexpr const char* kRestartLivesModal = "RestartLivesModal";
inline constexpr const char* kQuitGameModal = "QuitGameModal";

struct ScreenScene {
    const char* scene; // the scene's name
    const char* type;  // the screen's class, as the screen loader's record names it
};

// In the order the screen loader loads them.
const std::vector<ScreenScene>& All();
// Registers each screen scene with the engine (after the scenes before them in the table).
void Register();

} // namespace screen_scenes
