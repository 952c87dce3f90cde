#include "framework/BRVMath.hpp"

#include <algorithm>
#include <cmath>

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/BRVTimer.hpp"

float BRVMath::Lerp(float from, float to, const BRVTimer& timer, const std::function<float(float)>& curve) {
    const float p = timer.Progress();
    return from + (to - from) * (curve ? curve(p) : p);
}

float BRVMath::AngleWithXY(float x, float y) { return std::atan2(y, x) * Rad2Deg; }

glm::vec2 BRVMath::VectorWithAngle(float angle) {
    const float r = angle * Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

glm::vec3 BRVMath::Vector3WithAngleAndMagnitude(float angle, float m) {
    const glm::vec2 v = VectorWithAngle(angle);
    return {v.x * m, v.y * m, 0.0f};
}

glm::vec3 BRVMath::Vector3XZ(float angle, float m) {
    const glm::vec2 v = VectorWithAngle(angle);
    return {v.x * m, 0.0f, v.y * m};
}

float BRVMath::AngleNormalize(float angle) {
    if (!std::isfinite(angle)) return angle;
    while (angle > 360.0f)
        angle -= 360.0f;
    while (angle < 0.0f)
        angle += 360.0f;
    return angle;
}

glm::vec2 BRVMath::ClampVector01(const glm::vec2& v) {
    return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)};
}

glm::vec2 BRVMath::ScreenCentre() {
    return {static_cast<float>(eng::input::screenWidth()) * 0.5f,
            static_cast<float>(eng::input::screenHeight()) * 0.5f};
}

float BRVMath::RoundTo(float n, float m) { return std::nearbyint(n / m) * m; }
float BRVMath::FloorTo(float n, float m) { return std::floor(n / m) * m; }
float BRVMath::CeilTo(float n, float m) { return std::ceil(n / m) * m; }

namespace {
bool forwardCrossing(float o, float n, float th) { return (o <= th && th < n) || (o < th && th <= n); }
bool backwardCrossing(float o, float n, float th) { return (o >= th && th > n) || (o > th && th >= n); }
} // namespace

bool BRVMath::DidTransition(float oldValue, float newValue, float threshold, bool reverseAllowed) {
    return reverseAllowed ? backwardCrossing(oldValue, newValue, threshold)
                          : forwardCrossing(oldValue, newValue, threshold);
}

int BRVMath::DidTransitionDirection(float oldValue, float newValue, float threshold) {
    if (forwardCrossing(oldValue, newValue, threshold)) return 1;
    if (backwardCrossing(oldValue, newValue, threshold)) return -1;
    return 0;
}

float BRVMath::ClosestToZero(float a, float b) { return std::fabs(a) < std::fabs(b) ? a : b; }
float BRVMath::FurthestFromZero(float a, float b) { return std::fabs(a) > std::fabs(b) ? a : b; }

float BRVMath::Deadzone(float value, float deadzone) { return std::fabs(value) < deadzone ? 0.0f : value; }

float BRVMath::DeadzoneSmooth(float value, float deadzone) {
    const float a = std::fabs(value);
    if (a < deadzone) {
        const float r = a / deadzone;
        return value * r * r * r;
    }
    return value;
}

int BRVMath::Sign(int n, int deadzone) { return n < -deadzone ? -1 : (n > deadzone ? 1 : 0); }
float BRVMath::Sign(float n, float deadzone) { return n < -deadzone ? -1.0f : (n > deadzone ? 1.0f : 0.0f); }
bool BRVMath::DirectionChanged(float a, float b) { return std::fabs(a - b) == 2.0f; }

float BRVMath::IncrementTowards(float current, float target, float rate) {
    if (current == target) return current;
    const float sign = (target - current) >= 0.0f ? 1.0f : -1.0f;
    const float next = current + sign * (eng::time::deltaTime() * rate);
    const float after = (target - next) >= 0.0f ? 1.0f : -1.0f;
    return after == sign ? next : target;
}

glm::vec2 BRVMath::IncrementTowards(const glm::vec2& current, const glm::vec2& target,
                                    const glm::vec2& rate) {
    return {IncrementTowards(current.x, target.x, rate.x), IncrementTowards(current.y, target.y, rate.y)};
}

float BRVMathUtil::GetJumpArc(float progress, float amplitude) {
    return std::clamp(std::sin(BRVMath::PI * progress), 0.0f, 1.0f) * amplitude;
}
