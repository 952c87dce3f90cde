/*
 * Stores lines with an end time and filters them by the real-time clock, which the adding and the
 * reading side share.
 */
#include "diagnostics/DebugLines.hpp"

#include <algorithm>
#include <iterator>

#include "eng/app.hpp"
#include "eng/time.hpp"

void DebugLines::DrawLine(const glm::vec3& from, const glm::vec3& to, const eng::Color& color,
                          float seconds) {
    if (!eng::app::isDevelopment()) return;
    const float now = eng::time::realtimeSinceStartup();
    // Expired lines are dropped when a new one arrives, so the list cannot grow without bound from
    // short-lived lines.
    std::erase_if(lines, [now](const Line& l) { return l.until < now; });
    lines.push_back({from, to, color, now + seconds});
}

std::vector<DebugLines::Line> DebugLines::Showing() {
    const float now = eng::time::realtimeSinceStartup();
    std::vector<Line> out;
    // Filters again, as expired lines stay stored until the next DrawLine. A line drawn at 10 s
    // for 2 s still shows at exactly 12 s.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [now](const Line& l) { return l.until >= now; });
    return out;
}
