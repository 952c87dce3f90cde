// The sky and its surroundings, built by code: the gradient quad with its themes, the stars, the drifting
// clouds and the turning cloud ring hung on it, and the lightning strikes over it (bolt flip-books drawn into
// textures here, each with a flash light that lights the island in play). The development scene "SkyLab"
// shows what no game flow places: a storm's cloud spawner (started by its animation), a developer's bolt (H),
// a flashing storm light and a sky with its editing aid. Depends on: the sky and lightning classes of
// game/world.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"

class QXGameBackground;

namespace sky_scenery {

inline constexpr int kStrikeFrameCount = 6;
inline constexpr const char* kSkyLab = "SkyLab";
inline constexpr const char* kCloudPiece = "Sky/LightningCloudPiece";
inline constexpr const char* kLightningBolt = "Sky/LightningBolt";

// The frames of a strike: the bolt growing down from the cloud, then branching and thinning out.
const std::vector<std::shared_ptr<eng::render::Sprite>>& StrikeFrames();
// The in-game sky, hung on the game camera at the top of its view beyond the island (the lava in front
// hides its lower part, so its edge is the horizon), with its themes, stars, clouds and strikes.
QXGameBackground* BuildGameSky(eng::GameObject* camera);
// The stars, clouds and cloud ring on a sky quad of `skySize` world units (its local scale).
void BuildSkyScenery(eng::Transform* sky, glm::vec2 skySize);
// The strikes over the sky, tagged "Lightning" for the game manager; the first also strikes over the
// menu while turbo mode is on.
void BuildLightning(eng::Transform* sky, glm::vec2 skySize);
void BuildSkyLab(eng::Scene& scene);
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace sky_scenery
