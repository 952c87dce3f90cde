// The development scene of the value grids, which no game flow places: a heat field drawn as tile
// sprites and one drawn as a mesh, each fed by an emitter of drifting heat particles that attaches itself
// to its grid when the scene starts, seen by a camera of its own off to the side of the menu's island.
// Depends on: eng scene, the value grids and their affectors.
#pragma once

#include "eng/scene.hpp"

namespace value_grid_scenes {

inline constexpr const char* kValueGrid = "ValueGridTest";
inline constexpr const char* kTileTemplate = "ValueGrid/HeatTile";
inline constexpr const char* kBandsMaterial = "HeatBands"; // the mesh grid's material

// Registers the development scene (and the tile template) when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace value_grid_scenes
