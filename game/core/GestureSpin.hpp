// The gesture maths the two prototype spin inputs share: the formatted power of a release speed and
// the final stroke of a drag. Depends on: ZMInputPoint.
#pragma once

#include <utility>
#include <vector>

#include "game/core/ZMInputPoint.hpp"

namespace gesture_spin {

// (b.x - a.x) / screen width (0 without a screen).
float DistanceBetweenPoints(const ZMInputPoint& a, const ZMInputPoint& b);
// The spin in quarter turns of a release speed in screen widths per second: 0 below the thresholds,
// else 0.3 of the speed above `minPower`, clamped to +-8 and at least 0.5 in size. Logs its steps.
float FormattedPower(float gestureSpeed, float minPower, float minFormattedPower);
// The start and end index of the last stroke of `points` (both 0 when there are none).
std::pair<int, int> FinalStroke(const std::vector<ZMInputPoint>& points, float directionChangeDeadzone);
// The release speed of a stroke in screen widths per second; 0 when its two ends share a time or the
// result is not finite (a tap without movement gives no spin).
float StrokeSpeed(const ZMInputPoint& start, const ZMInputPoint& end);

} // namespace gesture_spin
