/*
 * Counts the splashes and keeps only the latest position and power.
 */
#include "scenes/LavaGround.hpp"

void LavaGround::CollisionSplash(const glm::vec3& position, float power, bool keepMax) {
    (void)keepMax;
    ++splashCount;
    lastSplashPosition = position;
    lastSplashPower = power;
}
