// Development scenes with the early platform inputs, one input per scene so a touch drives only one:
// the gesture spin on a platform of its own, the gesture spin on a bare object with its two figure
// labels, and the drag-to-rotate control with its ZMPlatform. Depends on: eng scene, the prototype
// inputs of game/core.
#pragma once

#include "eng/scene.hpp"

namespace platform_prototype_scenes {

inline constexpr const char* kPlatformMomentumController = "PlatformMomentumControllerTest";
inline constexpr const char* kMomentumPlatform = "MomentumPlatformTest";
inline constexpr const char* kPlatformController = "PlatformControllerTest";
// The objects that carry the inputs, and the two labels of the bare gesture spin.
inline constexpr const char* kMomentumControllerObject = "PrototypeMomentumPlatform";
inline constexpr const char* kMomentumPlatformObject = "PrototypeMomentumSpinner";
inline constexpr const char* kPlatformControllerObject = "PrototypeDragPlatform";
inline constexpr const char* kPowerLabel = "PowerLabel";
inline constexpr const char* kSpinPowerLabel = "SpinPowerLabel";

void BuildPlatformMomentumController(eng::Scene& scene);
void BuildMomentumPlatform(eng::Scene& scene);
void BuildPlatformController(eng::Scene& scene);
// Registers the development scenes that are not registered yet.
void RegisterDevelopmentScenes();

} // namespace platform_prototype_scenes
