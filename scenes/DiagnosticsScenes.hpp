// A development scene with the developer panels: a canvas whose rectangle is logged, a counting label
// whose object dumps its components' operations on its first frame, the screen's asset quality line
// and the screen-facts panel. Depends on: eng scene and ui, the diagnostics components, BVUICountingText.
#pragma once

#include "eng/scene.hpp"

namespace diagnostics_scenes {

inline constexpr const char* kDiagnostics = "DiagnosticsTest";

void BuildDiagnostics(eng::Scene& scene);
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace diagnostics_scenes
