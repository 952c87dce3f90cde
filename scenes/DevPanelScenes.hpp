// Development scenes with the game's debug panels, each opened over the menu: the mask state with the
// cheat area and the language picker; the tutorial's fireball switches in a scene forced into play; a
// platform of its own whose pieces fall and rise from buttons, with its collider markers hidden; the
// lives panel; and the two social-network consoles (the query console, shown on devices only, and the
// score entry). Depends on: eng scene, the diagnostics panels, the game scene's platform.
#pragma once

#include "eng/scene.hpp"

namespace devpanel_scenes {

inline constexpr const char* kMaskDebug = "MaskDebugTest";
inline constexpr const char* kTutorialDebug = "TutorialDebugTest";
inline constexpr const char* kPlatformPieces = "PlatformPieceHelperTest";
inline constexpr const char* kLives = "LifeManagerTest";
inline constexpr const char* kQueryConsole = "FBAPIConsoleTest";
inline constexpr const char* kScoreEntry = "FBScoreDebugTest";

// Objects the tests and a developer look for.
inline constexpr const char* kPiecePlatform = "PieceHelperPlatform";
inline constexpr const char* kColliderMarker = "ColliderMarker";
inline constexpr const char* kLivesCanvas = "LivesPanelCanvas";

void BuildMaskDebug(eng::Scene& scene);
void BuildTutorialDebug(eng::Scene& scene);
void BuildPlatformPieces(eng::Scene& scene);
void BuildLives(eng::Scene& scene);
void BuildQueryConsole(eng::Scene& scene);
void BuildScoreEntry(eng::Scene& scene);
// Registers the development scenes that are not registered yet.
void RegisterDevelopmentScenes();

} // namespace devpanel_scenes
