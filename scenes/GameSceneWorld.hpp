// The world around play in the game scene, one builder per group: the sky, the god rocks, the lightning
// flash, the intro platform, the coins with their spawner and formations, and the coin-rush transition.
#pragma once

#include "eng/core.hpp"

namespace game_scene {

// Builds every group under the game's wrapper; `camera` is the game camera's object.
void BuildWorld(eng::Transform* wrapper, eng::GameObject* camera);

} // namespace game_scene
