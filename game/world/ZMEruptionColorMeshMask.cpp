/*
 * Blanks points left of an edge that swings with game time: with spread 0.3 and p = 0.5, x below
 * -0.4 is blanked.
 */
#include "game/world/ZMEruptionColorMeshMask.hpp"

#include <cmath>

#include "eng/random.hpp"
#include "eng/time.hpp"
#include "game/core/AngleUtil.hpp"

bool ZMEruptionColorMeshMask::IsMasked(float x, float y) {
    const float p = angle_util::PingPong(eng::time::time(), std::fabs(eng::time::deltaTime() + y));
    return spread + x - p * (spread - 0.5f) < 0.0f;
}

void ZMEruptionColorMeshMask::Update() { r = eng::random::range(0.0f, 1.5f); }
