// The scenes of the screens over a running game: the pause menu (title, tip, resume, restart and quit
// buttons that raise the UI controller's events), the resume countdown with its digit template, and the
// turbo flash. Each scene holds one object tagged "UIOverlay" carrying its screen, built inactive and
// then activated, as the screen loader expects. Depends on: eng scene and ui, the three screens,
// UIController, LocalizeLabel.
#pragma once

#include "eng/scene.hpp"

namespace pause_scenes {

inline constexpr const char* kPauseMenu = "PauseMenu";
inline constexpr const char* kCountdown = "Countdown";
inline constexpr const char* kColorOverlay = "ColorOverlay";
// The countdown digit: a large number that steps down once a second of real time.
inline constexpr const char* kCountdownNumberTemplate = "UI/CountdownNumber";

void BuildPauseMenu(eng::Scene& scene);
void BuildCountdown(eng::Scene& scene);
void BuildColorOverlay(eng::Scene& scene);
// Registers the countdown digit's template (again is harmless).
void RegisterTemplates();
// Registers the three scenes that are not registered yet, and the templates.
void RegisterScenes();

} // namespace pause_scenes
