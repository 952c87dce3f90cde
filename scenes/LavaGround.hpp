// The flat lava ground under the platform: a lava-coloured plane that takes the game's splashes (it
// counts them; the moving lava surface of the liquids takes its place later).
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "game/core/CoreServices.hpp"

class LavaGround : public eng::Behaviour, public SplashSurface {
  public:
    LavaGround() { setWantsUpdate(false); }
    void CollisionSplash(const glm::vec3& position, float power, bool keepMax) override;

    int splashCount = 0;
    glm::vec3 lastSplashPosition{0.0f};
    float lastSplashPower = 0.0f;
};
