// The sky's surroundings, built by code: the stars, the drifting clouds and the turning cloud ring hung
// on the sky quad, and the lightning strikes over the sky (bolt flip-books drawn into textures here,
// each with a flash light that lights the island in play). The development scene "SkyLab" shows what no
// game flow places: a storm's cloud spawner (started by its animation), a developer's bolt (H), a flashing
// storm light and a sky with its editing aid. Depends on: the sky and lightning classes of game/world.
#pragma once

#include <memory>
#include <vector>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"

namespace sky_scenery {

inline constexpr int kStrikeFrameCount = 6;
inline constexpr const char* kSkyLab = "SkyLab";
inline constexpr const char* kCloudPiece = "Sky/LightningCloudPiece";
inline constexpr const char* kLightningBolt = "Sky/LightningBolt";

// The frames of a strike: the bolt growing down from the cloud, then branching and thinning out.
const std::vector<std::shared_ptr<eng::render::Sprite>>& StrikeFrames();
// The stars, clouds and cloud ring on a sky quad whose local scale is `skyScale` (in world units).
void BuildSkyScenery(eng::Transform* sky, float skyScale);
// The strikes over the sky, tagged "Lightning" for the game manager; the first also strikes over the
// menu while turbo mode is on.
void BuildLightning(eng::Transform* wrapper, eng::GameObject* camera);
void BuildSkyLab(eng::Scene& scene);
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace sky_scenery
