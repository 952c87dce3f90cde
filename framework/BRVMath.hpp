// Angles and vectors in degrees, snapping to multiples, threshold crossings, dead zones and
// frame-rate-scaled stepping, in 32-bit floats (0.017453292 and 57.29578 convert). Depends on: glm.
#pragma once

#include <functional>
#include <type_traits>

#include <glm/glm.hpp>

class BRVTimer;

class BRVMath {
  public:
    static constexpr float Deg2Rad = 0.017453292f;
    static constexpr float Rad2Deg = 57.29578f;
    static constexpr float PI = 3.1415927f;
    static constexpr float PI_3_4 = 2.3561945f;
    static constexpr float PI_1_2 = 1.5707964f;
    static constexpr float PI_3_2 = 4.712389f;
    static constexpr float PI_2_1 = 6.2831855f;
    static inline const glm::vec2 Vector2Half{0.5f, 0.5f};
    static inline const glm::vec3 Vector3Half{0.5f, 0.5f, 0.5f};
    static inline const glm::vec3 Vector110{1.0f, 1.0f, 0.0f};

    // from + (to - from) * t, t not clamped.
    static float Lerp(float from, float to, float t) { return from + (to - from) * t; }
    static glm::vec2 Lerp(const glm::vec2& from, const glm::vec2& to, float t) {
        return from + (to - from) * t;
    }
    static glm::vec3 Lerp(const glm::vec3& from, const glm::vec3& to, float t) {
        return from + (to - from) * t;
    }
    // from + (to - from) * curve(timer progress).
    static float Lerp(float from, float to, const BRVTimer& timer, const std::function<float(float)>& curve);
    // (n - low) / (high - low), not clamped.
    static float ProgressBetween(float low, float high, float n) { return (n - low) / (high - low); }

    static float AngleWithXY(float x, float y);
    static float AngleWithVector(const glm::vec2& v) { return AngleWithXY(v.x, v.y); }
    static float AngleWithVector(const glm::vec3& v) { return AngleWithXY(v.x, v.y); }
    static glm::vec2 VectorWithAngle(float angle);
    static glm::vec2 VectorWithAngleAndMagnitude(float angle, float m) { return VectorWithAngle(angle) * m; }
    static glm::vec2 Vector2WithAngle(float angle, float m) { return VectorWithAngle(angle) * m; }
    static glm::vec3 Vector3WithAngleAndMagnitude(float angle, float m);
    static glm::vec3 Vector3WithAngle(float angle, float m) { return Vector3WithAngleAndMagnitude(angle, m); }
    // (cos m, 0, sin m) on the horizontal plane.
    static glm::vec3 Vector3XZ(float angle, float m);
    // Into 0..360 (360 itself stays).
    static float AngleNormalize(float angle);

    static glm::vec2 Vector2(const glm::vec3& v) { return {v.x, v.y}; }
    static glm::vec2 Vector2With3(const glm::vec3& v) { return {v.x, v.y}; }
    static glm::vec3 Vector3(const glm::vec2& v) { return {v.x, v.y, 0.0f}; }
    static glm::vec3 Vector3With2(const glm::vec2& v) { return {v.x, v.y, 0.0f}; }
    static glm::vec3 Vector3With2(const glm::vec2& v, float z) { return {v.x, v.y, z}; }
    static bool VectorIsZero(const glm::vec2& v) { return v.x == 0.0f && v.y == 0.0f; }
    static bool VectorIsZero(const glm::vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
    static glm::vec2 ClampVector01(const glm::vec2& v);
    static glm::vec2 SumWithWeights(const glm::vec2& a, float wa, const glm::vec2& b, float wb) {
        return a * wa + b * wb;
    }
    static glm::vec2 Max(const glm::vec2& a, const glm::vec2& b) { return glm::max(a, b); }
    // The middle of the screen in pixels.
    static glm::vec2 ScreenCentre();

    // n to the nearest multiple of m; an exact half goes to the even multiple.
    static float RoundTo(float n, float m);
    static float FloorTo(float n, float m);
    static float CeilTo(float n, float m);
    static bool WithinRange(float center, float spread, float n) {
        return center - spread <= n && n <= center + spread;
    }
    // The forward crossing (old <= th < new or old < th <= new), or with reverseAllowed the backward one.
    static bool DidTransition(float oldValue, float newValue, float threshold, bool reverseAllowed);
    // +1 forward, -1 backward, 0 no crossing.
    static int DidTransitionDirection(float oldValue, float newValue, float threshold);
    static float ClosestToZero(float a, float b);
    static float FurthestFromZero(float a, float b);
    template <class E> static auto EnumToInt(E e) { return static_cast<std::underlying_type_t<E>>(e); }
    static float Deadzone(float value, float deadzone);
    static float DeadzoneSmooth(float value, float deadzone);
    static float ScaleIf(float n, bool test, float scale) { return test ? n * scale : n; }
    static int ScaleIf(int n, bool test, int scale) { return test ? n * scale : n; }
    static glm::vec2 ScaleIf(const glm::vec2& n, bool test, float scale) { return test ? n * scale : n; }
    static glm::vec3 ScaleIf(const glm::vec3& n, bool test, float scale) { return test ? n * scale : n; }
    // -1 below -deadzone, +1 above deadzone, else 0.
    static int Sign(int n, int deadzone);
    static float Sign(float n, float deadzone);
    // Two direction signs that flipped (|a - b| == 2).
    static bool DirectionChanged(int a, int b) { return (a - b == 2) || (b - a == 2); }
    static bool DirectionChanged(float a, float b);
    // A step towards target at `rate` units per second of game time, never overshooting.
    static float IncrementTowards(float current, float target, float rate);
    static glm::vec2 IncrementTowards(const glm::vec2& current, const glm::vec2& target,
                                      const glm::vec2& rate);
};

// A jump arc over progress 0..1.
class BRVMathUtil {
  public:
    // clamp(sin(pi progress), 0, 1) * amplitude.
    static float GetJumpArc(float progress, float amplitude);
};
