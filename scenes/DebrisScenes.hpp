// The debris that scenes throw, and the development scene of what no game flow places yet: physical
// debris spawners (one on an interval, one in bursts, a cluster firing them in turn), an exploding shape,
// a sweeping trail, a roughened ball and a marble ball, seen by a camera of its own off to the side of
// the menu's island. Depends on: eng scene, the physics spawner and small mesh effects of render/.
#pragma once

#include "eng/scene.hpp"

namespace debris_scenes {

inline constexpr const char* kDebrisTest = "DebrisTest";
// A stone chunk: a small lit box with a box collider on a body of its own, on the debris layer.
inline constexpr const char* kDebrisChunk = "Debris/Chunk";
// The objects of the development scene.
inline constexpr const char* kIntervalSpawner = "DebrisIntervalSpawner";
inline constexpr const char* kBurstSpawner = "DebrisBurstSpawner";
inline constexpr const char* kCluster = "DebrisCluster";
// The fire chunks' spawner and its chunk (their grid hooks are still placeholders: they only fly).
inline constexpr const char* kFireChunkSpawner = "FireChunkSpawner";
inline constexpr const char* kFireChunk = "Debris/FireChunk";
inline constexpr const char* kExplosion = "DebrisShapeExplosion";
inline constexpr const char* kSwipe = "DebrisSwipe";
inline constexpr const char* kLowPoly = "DebrisLowPoly";
inline constexpr const char* kMarble = "DebrisMarble";
inline constexpr const char* kShapeMaterial = "DebrisShapeBurst"; // the burst's triangles
inline constexpr const char* kMarbleMaterial = "DebrisMarble";
inline constexpr float kPlaceX = -600.0f; // far from the game's own world

// The layer thrown debris lives on: spawners switch its collisions with itself off, so it must be a
// layer of its own, never the default one.
int DebrisLayer();
// Registers the debris templates (and the shape triangle's) once.
void RegisterDebrisTemplates();
void BuildDebrisTest(eng::Scene& scene);
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace debris_scenes
