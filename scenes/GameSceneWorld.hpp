// The world around play in the game scene, one builder per group: the sky, the god rocks, the lightning
// flash, the intro platform, the coins with their spawner and formations, the coin-rush transition and the
// light beam that brings the shape back from the moon, the volcano with its eruption, and the anchor
// where a mask carrier comes in.
#pragma once

#include "eng/core.hpp"
#include "eng/particles.hpp"

class ZMIntroPlatform;
class ZMCoinRushTransitionManager;
class ZMMoonGameTransitionManager;
class ZMMovingCollectable;
class QXGameBackground;
class ZMGameVolcano;
class ZMEruption;

namespace game_scene {

// What the game manager and the game-over transition are given of the world.
struct World {
    ZMIntroPlatform* introPlatform = nullptr;
    ZMCoinRushTransitionManager* coinRushTransition = nullptr;
    ZMMoonGameTransitionManager* moonReturn = nullptr;
    ZMMovingCollectable* maskAnchor = nullptr;
    QXGameBackground* sky = nullptr;
    ZMGameVolcano* volcano = nullptr;
    ZMEruption* eruption = nullptr;
    eng::ParticleSystem* eruptionEffect = nullptr;
};

// Builds every group under the game's wrapper; `camera` is the game camera's object, `platformParent`
// the transform the platform sits under (the volcano stands there, so a restart can park the platform
// under it and put it back).
World BuildWorld(eng::Transform* wrapper, eng::GameObject* camera, eng::Transform* platformParent);

} // namespace game_scene
