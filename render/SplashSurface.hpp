// A surface that takes splashes (the lava under the platform, QXLiquid). Depends on: glm.
#pragma once

#include <glm/glm.hpp>

class SplashSurface {
  public:
    virtual ~SplashSurface() = default;
    // A splash of `power` at a world point; with keepMax a stronger wave already there is kept.
    virtual void CollisionSplash(const glm::vec3& position, float power, bool keepMax) = 0;
    // Four splashes at the corners position + (+-vx, 0, +-vz), in the order (+,+), (-,+), (-,-), (+,-).
    void CollisionSplashSpread(const glm::vec3& position, const glm::vec3& variance, float power,
                               bool keepMax) {
        CollisionSplash(position + glm::vec3(variance.x, 0.0f, variance.z), power, keepMax);
        CollisionSplash(position + glm::vec3(-variance.x, 0.0f, variance.z), power, keepMax);
        CollisionSplash(position + glm::vec3(-variance.x, 0.0f, -variance.z), power, keepMax);
        CollisionSplash(position + glm::vec3(variance.x, 0.0f, -variance.z), power, keepMax);
    }
};
