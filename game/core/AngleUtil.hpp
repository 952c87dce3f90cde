// Angle arithmetic in degrees as the game core uses it: signed shortest differences in (-180, 180],
// interpolation the short way round, wrapping and sign with sign(0) = +1. Depends on: nothing.
#pragma once

#include <algorithm>
#include <cmath>

namespace angle_util {

// t wrapped into [0, length).
inline float Repeat(float t, float length) {
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// The signed shortest difference from `current` to `target`, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
// From a towards b the short way round; t clamped to 0..1.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * std::clamp(t, 0.0f, 1.0f); }
// An angle read back in [0, 360).
inline float Normalize360(float a) {
    float r = std::fmod(a, 360.0f);
    if (r < 0.0f) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}
// +1 for zero and above, -1 below.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// A linear interpolation with t clamped to 0..1.
inline float LerpClamped(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// t bounced between 0 and length; 0 for no length.
inline float PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    return length - std::fabs(Repeat(t, length * 2.0f) - length);
}
// The nearest integer; an exact half goes to the even one.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// A non-negative remainder of a by n (n > 0).
inline int Mod(int a, int n) { return ((a % n) + n) % n; }

} // namespace angle_util
