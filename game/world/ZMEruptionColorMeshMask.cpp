#include "game/world/ZMEruptionColorMeshMask.hpp"

#include <cmath>

#include "eng/random.hpp"
#include "eng/time.hpp"

namespace {
// From 0 up to length and back down, over and over (0 for no length).
float pingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    const float twice = 2.0f * length;
    float m = std::fmod(t, twice);
    if (m < 0.0f) m += twice;
    return length - std::fabs(m - length);
}
} // namespace

bool ZMEruptionColorMeshMask::IsMasked(float x, float y) {
    const float p = pingPong(eng::time::time(), std::fabs(eng::time::deltaTime() + y));
    return spread + x - p * (spread - 0.5f) < 0.0f;
}

void ZMEruptionColorMeshMask::Update() { r = eng::random::range(0.0f, 1.5f); }
