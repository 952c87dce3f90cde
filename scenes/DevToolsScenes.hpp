// Two development scenes with the developer tools that ship in the game: "DevToolsTest" holds the two
// log viewers, the log-message helper, the screenshot taker (with a button that takes one), the version
// holder, the modal-debug marker, a time scale of 1 and a two-finger changer to the other scene;
// "ActivityTrackerTest" holds the activity tracker with its dump label, day-line graph and time-of-day
// tooltip under a camera of its own and another version holder (which removes itself).
// Depends on: eng scene, ui, render, the diagnostics components, UIParts.
#pragma once

#include "eng/scene.hpp"

namespace devtools_scenes {

inline constexpr const char* kDevTools = "DevToolsTest";
inline constexpr const char* kActivity = "ActivityTrackerTest";

void BuildDevTools(eng::Scene& scene);
void BuildActivity(eng::Scene& scene);
// Registers both development scenes when they are not registered yet.
void RegisterDevelopmentScenes();

} // namespace devtools_scenes
