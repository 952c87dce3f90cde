// The end screen's polaroid and the off-screen stage that renders its picture: the stage (camera, square
// render texture, sky quad, shape holder and one display shape per type) lives far below the island and
// survives scene loads; the polaroid is a white card whose picture shows the stage's texture developing.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "game/core/QXMatchType.hpp"

class ZMShareImageSceneManager;

namespace polaroid_content {

// Where the stage stands, far from everything the game's cameras see.
inline constexpr glm::vec3 kStagePosition{0.0f, -5000.0f, 0.0f};

// The display shape template of a type ("Share/Square", ...).
const std::string& ShareShapeOf(QXMatchType type);
// Registers the display shapes once (later calls do nothing).
void RegisterShareShapes();
// The stage, built once per run (a second call returns the first).
ZMShareImageSceneManager* BuildShareImageStage();
// The stage as an object template, for screens that make one per showing.
inline const std::string kShareImageStageTemplate = "Templates/ShareImageStage";
void RegisterShareImageStageTemplate();
// The polaroid on the end screen's panel; returns its object, inactive until the end screen reveals it.
eng::GameObject* BuildPolaroid(eng::Transform& panel);

} // namespace polaroid_content
