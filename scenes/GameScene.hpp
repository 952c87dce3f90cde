// The game scene: the platform of four quarter pieces over a flat lava ground, the ball with its four
// shapes and the fireball, its shadow, the game camera and light, and the managers play needs.
#pragma once

#include "eng/scene.hpp"

class QXPlatform;
class QXLiquid;
namespace eng {
class Transform;
}

namespace game_scene {

inline constexpr const char* kName = "Main";

// Builds the scene's objects in the order their callbacks should run.
void Build(eng::Scene& scene);
// The template manager with the game's template paths (a persistent instance: the entry scene makes
// the one that lives; the game scene's copy gives way to it).
void BuildTemplateManager();
// The game's lava ground and its rippling surface under `parent`.
QXLiquid* BuildGround(eng::Transform* parent);
// The game's platform (its pivots, the four pieces and their lava holes) under `parent`, splashing `lava`
// (may be null); without `liveInput` it has no spin input of its own, for a scene that brings another.
QXPlatform* BuildPlatform(eng::Transform* parent, QXLiquid* lava, bool liveInput);

} // namespace game_scene
