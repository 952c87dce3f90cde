/*
 * Turns touch samples into a signed spin power. FinalStroke picks the two indices that bound the
 * closing movement, StrokeSpeed divides their horizontal distance by their time, and
 * FormattedPower scales such a speed into quarter turns. The functions keep no state, and
 * distances are fractions of the screen width, so equal swipes compare across resolutions.
 */
#include "game/core/GestureSpin.hpp"

#include <algorithm>
#include <cmath>

#include "eng/input.hpp"
#include "framework/BRVDebug.hpp"
#include "game/core/AngleUtil.hpp"

namespace gesture_spin {

float DistanceBetweenPoints(const ZMInputPoint& a, const ZMInputPoint& b) {
    const int w = eng::input::screenWidth();
    return w > 0 ? (b.position.x - a.position.x) / static_cast<float>(w) : 0.0f;
}

float FormattedPower(float gestureSpeed, float minPower, float minFormattedPower) {
    if (!std::isfinite(gestureSpeed)) gestureSpeed = 0.0f;
    const float d = std::fabs(gestureSpeed) - minPower;
    float b = 0.0f, result = 0.0f;
    // d already has minPower taken off, so a speed needs twice minPower to count: with thresholds
    // 1 and 0.2, speed 1.9 gives 0, 2 gives 0.3 raised to 0.5, and 3 gives 0.6.
    if (d >= minPower) {
        b = 0.3f * d;
        if (std::fabs(b) >= minFormattedPower) {
            const float c = std::clamp(b * angle_util::Sign(gestureSpeed), -8.0f, 8.0f);
            result = std::max(0.5f, std::fabs(c)) * angle_util::Sign(c);
        }
    }
    BRVDebug::Log(d, ", ", b, " ---> ", result);
    return result;
}

std::pair<int, int> FinalStroke(const std::vector<ZMInputPoint>& points, float directionChangeDeadzone) {
    const int n = static_cast<int>(points.size());
    if (n == 0) return {0, 0};
    if (n <= 2) return {0, n - 1};
    const float s = angle_util::Sign(points.back().position.x - points.front().position.x);
    bool marked = false;
    int candidate = 0;
    // Walks back from the newest sample, skipping small or opposing steps until one along the
    // overall direction reaches the deadzone; the next step with another sign then sets the start.
    for (int i = n - 2; i >= 0; --i) {
        const float d = DistanceBetweenPoints(points[static_cast<std::size_t>(i + 1)],
                                              points[static_cast<std::size_t>(i)]);
        const float sign = angle_util::Sign(d);
        if (!marked) {
            if (sign == s && std::fabs(d) >= directionChangeDeadzone) {
                marked = true;
                candidate = i;
            }
        } else if (sign != s) {
            return {i, n - 1};
        }
    }
    return {candidate, n - 1};
}

float StrokeSpeed(const ZMInputPoint& start, const ZMInputPoint& end) {
    const float dt = end.time - start.time;
    if (dt == 0.0f || !std::isfinite(dt)) return 0.0f;
    const float v = DistanceBetweenPoints(start, end) / dt;
    return std::isfinite(v) ? v : 0.0f;
}

} // namespace gesture_spin
