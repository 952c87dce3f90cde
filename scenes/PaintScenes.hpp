// The development scene of the painted lava pool: a lava plane under a camera of its own, with the paint
// pool flowing on it and its brushes made from textures drawn here. Depends on: eng scene, the paint
// pool of render/.
#pragma once

#include "eng/scene.hpp"

namespace paint_scenes {

inline constexpr const char* kLavaPaintPool = "LavaPaintPoolTest";
// The plane that carries the pool, and the scene's camera.
inline constexpr const char* kPoolObject = "LavaPaintPool";
inline constexpr const char* kCameraObject = "LavaPaintPoolCamera";
// Where the scene stands: far from the game's own world, so the menu's camera does not see it.
inline constexpr float kPlaceX = 600.0f;
inline constexpr float kPoolSize = 10.0f;

void BuildLavaPaintPool(eng::Scene& scene);
// Registers the development scenes that are not registered yet.
void RegisterDevelopmentScenes();

} // namespace paint_scenes
