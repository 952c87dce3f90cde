// The two alternative game-over screens and the development scenes that put each in place of the game's
// end screen. "GameOverOverlay" holds the game-over overlay: the reveal's two mirrored images behind the
// counting score, the score container that fades in, the best-score and new-high-score panels with the
// burst, and the Share, Play and Menu buttons. "EndScreenUI" holds the simple end screen with its star,
// its score and the placeholders of a shape and a platform piece. Opened over the menu, each development
// scene unloads the end screen and loads its own screen instead, so the next game's end shows it.
// Depends on: eng scene, ui and particles, the two screens, the reveal, UIColorAnimation,
// ParticleRealtimeAnimator, UIBasicData, LocalizeLabel, BRVScreenLoader, the score-reveal pictures.
#pragma once

#include <string>

#include "eng/scene.hpp"
#include "scenes/PolaroidContent.hpp"

namespace game_over_scenes {

inline constexpr const char* kGameOverOverlay = "GameOverOverlay"; // ZMEndScreen's is ZMEndScreen::kSceneName
// The development scenes.
inline constexpr const char* kGameOverOverlayTest = "GameOverOverlayTest";
// A camera that rises as the game-over transition would ask it to, over a platform piece of its own.
inline constexpr const char* kGameOverCameraTest = "GameOverCameraTest";
inline constexpr const char* kEndScreenTest = "EndScreenUITest";
// The object names a script presses.
inline constexpr const char* kOverlayPlay = "OverlayPlay";
inline constexpr const char* kOverlayMenu = "OverlayMenu";
inline constexpr const char* kOverlayShare = "OverlayShare";
// The share-picture stage the overlay makes after its count-up.
inline const std::string& kShareImageStage = polaroid_content::kShareImageStageTemplate;
// The display templates of the simple end screen's shape and platform piece, one per colour.
inline constexpr const char* kEndScreenShape = "EndScreen/Shape_";
inline constexpr const char* kEndScreenPiece = "EndScreen/PlatformPiece_";

void BuildGameOverOverlay(eng::Scene& scene);
void BuildEndScreen(eng::Scene& scene);

// Registers the two screen scenes, the end screen's display templates and the reveal's pictures.
void Register();
// Registers the two development scenes.
void RegisterDevelopmentScenes();

} // namespace game_over_scenes
