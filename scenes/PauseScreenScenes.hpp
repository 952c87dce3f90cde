// The scenes of the screens over a running game: the pause menu (title, tip, resume, restart and quit
// buttons that raise the UI controller's events), the resume countdown with its digit template, and the
// turbo flash. Each scene holds one object tagged "UIOverlay" carrying its screen, built inactive and
// then activated, as the screen loader expects. Also a development scene with the stand-alone pause
// toggle. Depends on: eng scene and ui, the three screens, QVPauseButton, UIController, LocalizeLabel.
#pragma once

#include "eng/scene.hpp"

namespace pause_scenes {

inline constexpr const char* kPauseMenu = "PauseMenu";
inline constexpr const char* kCountdown = "Countdown";
inline constexpr const char* kColorOverlay = "ColorOverlay";
// A development scene: the stand-alone pause toggle over the pause menu and the countdown.
inline constexpr const char* kPauseToggle = "PauseToggleTest";
// The countdown digit: a large number that steps down once a second of real time.
inline constexpr const char* kCountdownNumberTemplate = "UI/CountdownNumber";

void BuildPauseMenu(eng::Scene& scene);
void BuildCountdown(eng::Scene& scene);
void BuildColorOverlay(eng::Scene& scene);
// The development scene: a corner button carrying the stand-alone toggle, over the game's pause menu and
// countdown screens when they are loaded, else over its own (registered in the screen registry).
void BuildPauseToggle(eng::Scene& scene);
// Registers the countdown digit's template (again is harmless).
void RegisterTemplates();
// Registers the three scenes that are not registered yet, and the templates.
void RegisterScenes();
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace pause_scenes
