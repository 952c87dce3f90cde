// The lava's own life around the island: bubbles that swell on the lava pool and pop into fireballs,
// and the blobs the volcano spits that splash back into the lava. Also the return shapes the light beam
// brings down from the moon, and the lava cover's development scene.
// Depends on: eng core/physics/particles/render, QXLavaBubble, ZMLavaSpit, BRVPhysicsSpawner.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "game/core/QXMatchType.hpp"
#include "game/world/ZMMoonGameTransitionManager.hpp"

class QXLavaBubble;
class BRVPhysicsSpawner;

namespace lava_scenery {

inline const std::string kBubbleFireball = "Lava/BubbleFireball";
inline const std::string kLavaSpit = "Lava/Spit";
// The shapes that come down the light beam from the moon, one per colour: copies for show, with a hat.
inline const std::string kReturnTriangle = "Moon/ReturnTriangle";
inline const std::string kReturnSquare = "Moon/ReturnSquare";
inline const std::string kReturnCircle = "Moon/ReturnCircle";
inline const std::string kReturnHexagon = "Moon/ReturnHexagon";
inline constexpr const char* kCoverScene = "LavaCoverTest";
inline constexpr const char* kSpitLayerName = "LavaSpit";

// The blobs' layer (named on first use), which collides with no other layer.
int SpitLayer();

// Registers the bubble's fireball, the spit blob and the return shapes once.
void RegisterLavaTemplates();

// Bubbles on the lava at the given places (under `parent`), each growing from the moment it is built.
std::vector<QXLavaBubble*> BuildLavaBubbles(eng::Transform* parent, const std::vector<glm::vec3>& places);

// The world height of the game's lava surface, where the blobs splash.
inline constexpr float kSpitSplashY = -1.87f;

// The volcano's spit at `position` under `parent`: a pool of blobs thrown up every `interval` seconds
// while the menu shows, splashing through the lava surface at kSpitSplashY; and the splash's maker.
BRVPhysicsSpawner* BuildLavaSpit(eng::Transform* parent, glm::vec3 position, float interval);

// The lava's life in the game scene under its wrapper: three bubbles on the pool in front of the
// platform and the spit beside the island.
void BuildLavaLife(eng::Transform* wrapper);

// The template path of the return shape of a colour.
const std::string& ReturnShapeOf(QXMatchType type);
// The four return shapes, each tagged with its colour (registered first).
std::vector<TypedShapeTemplate> ReturnShapes();

// A lava cover on a platform piece, revealed at start and struck every two seconds.
void BuildLavaCoverTest(eng::Scene& scene);
void RegisterDevelopmentScenes();

} // namespace lava_scenery
