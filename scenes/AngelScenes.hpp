// The development scene of the angels and dead players, which no game flow places: a spawner with its
// pool of dead-player angels, three of them taken out and set flying in front of a camera of their own
// off to the side of the island (tap one to knock it down in a burst of feathers), and a lone angel rig.
// Depends on: eng scene, the angel and dead-player classes, the effect emitters.
#pragma once

#include "eng/scene.hpp"

namespace angel_scenes {

inline constexpr const char* kAngelTest = "AngelTest";
inline constexpr const char* kDeadPlayerTemplate = "Angels/DeadPlayer";
inline constexpr const char* kFeatherTemplate = "Angels/FeatherExplosionEffect";
inline constexpr const char* kFeatherEffect = "FeatherExplosionEffect"; // the emitter's identifier
inline constexpr float kPlaceX = 600.0f;                                // far from the game's own world

// Registers the dead-player and feather templates once.
void RegisterAngelTemplates();
void BuildAngelTest(eng::Scene& scene);
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace angel_scenes
