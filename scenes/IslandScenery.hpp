// The island's own scenery in the menu: the turbo lever, the windmill whose sails follow the island's
// spin, the hopping islanders, the swaying rock and the sea whose waves follow turbo mode; and the
// development scene of the moving target.
// Depends on: eng core/render, the island scenery classes.
#pragma once

#include "eng/core.hpp"
#include "eng/scene.hpp"

class ZMFlyingShapes;
class ZMTurboSwitch;

namespace island_scenery {

// Where the lever stands (world), in front of the menu camera at rest.
inline constexpr float kLeverX = 1.1f, kLeverY = 0.3f, kLeverZ = 6.3f;

// The turbo lever, answering while `camSpin` faces it.
ZMTurboSwitch* BuildTurboSwitch(eng::Transform* island, eng::Transform* camSpin);
// The windmill, its sails turning with `camSpin`.
void BuildWindmill(eng::Transform* island, eng::Transform* camSpin);
// Three islanders hopping about their spots.
void BuildIslanders(eng::Transform* island);
// A rock swaying at the game's pace.
void BuildSwayingRock(eng::Transform* island);
// The sea about the island.
void BuildSea(eng::Transform* island);
// The ring of shapes hovering over the island on the menu's flying shapes (they fly up and away when a
// game starts): eight shapes of the four colours turning about the island.
void BuildFlyingShapesRing(ZMFlyingShapes& flying);
// All of the above, under one object shown in the menu only.
void Build(eng::Transform* island, eng::Transform* camSpin);

// The development scene of the moving target: a target gliding across, struck by a rock swinging up and
// down through its path, with its hit effect from a small pool and a camera of its own.
inline constexpr const char* kMovingTargetTest = "MovingTargetTest";
inline constexpr const char* kTargetHitEffect = "Island/TargetHitEffect";
void BuildMovingTargetTest(eng::Scene& scene);
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace island_scenery
