// The development scene of the animated colour meshes, which no game flow places yet (the island's
// scenery will): three boiling lava slabs side by side, seen from above by a camera of its own far from
// the menu's island. The byte-colour slab (LavaColor32), the float-colour slab with a round hole masked
// out and a fade in from black (LavaColor), the tangent-colour slab (LavaTangent), and a byte-colour
// slab switched by game state (SwitchedLava, on while the menu shows).
// Depends on: eng scene, the colour meshes, ZMColor32MeshController.
#pragma once

#include "eng/scene.hpp"

namespace color_mesh_scenes {

inline constexpr const char* kColorMesh = "ColorMeshTest";
inline constexpr const char* kLavaMaterial = "BoilingLava"; // the slabs' vertex-colour material
inline constexpr float kHoleRadius = 0.25f;                 // of the masked hole, in the slab's units

// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace color_mesh_scenes
