// The development scenes of the menu controls that no game flow places: the game intro on its own
// (its animation's moments drive the intro controller), and a stage with the 3D Play button, a button
// that loads a scene by its number and an invite cell. Depends on: eng scene, the menu control classes.
#pragma once

#include "eng/scene.hpp"

namespace menu_controls_scenes {

inline constexpr const char* kGameIntro = "GameIntro";
inline constexpr const char* kMenuControlsTest = "MenuControlsTest";
// The intro's clip: the start shape at 0, a bounce every 0.5 s from 0.5 to 3.5, the end at 4.
inline constexpr float kIntroLength = 4.0f;

void BuildGameIntro(eng::Scene& scene);
void BuildMenuControlsTest(eng::Scene& scene);
// Registers the development scenes that are not registered yet.
void RegisterDevelopmentScenes();

} // namespace menu_controls_scenes
