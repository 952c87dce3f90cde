/*
 * Maps each tracked range onto a line across the screen: the time of day gives a screen x, and the
 * main camera turns the two screen points into world points for DebugLines. Seconds and dates play
 * no part in the position.
 */
#include "diagnostics/ActivityTrackerGraph.hpp"

#include <ctime>

#include "diagnostics/DebugLines.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/render.hpp"

void ActivityTrackerGraph::DrawGraph() {
    for (const DateTimeRange& range : ActivityTracker::TimeRanges()) {
        eng::log::info(range.ToString());
        DrawTimeRange(range);
    }
}

void ActivityTrackerGraph::DrawTimeRange(const DateTimeRange& range) {
    const float x0 = DateTimeToViewportX(range.start), x1 = DateTimeToViewportX(range.end);
    // Both ends in the same minute of the day give the same x, so such a range gets no line or
    // ticks, though DrawGraph has already logged it.
    if (x0 == x1) return;
    eng::render::Camera* cam = eng::render::Camera::main();
    if (!cam) {
        eng::log::info("ActivityTrackerGraph: no main camera to draw the range " + range.ToString());
        return;
    }
    const float y = static_cast<float>(eng::input::screenHeight()) * 0.5f;
    const glm::vec3 a = cam->ScreenToWorldPoint({x0, y, 0.0f});
    const glm::vec3 b = cam->ScreenToWorldPoint({x1, y, 0.0f});
    const eng::Color yellow(1.0f, 0.92f, 0.016f, 1.0f);
    DebugLines::DrawLine(a, b, yellow, kLineSeconds);
    DebugLines::DrawLine(a, a - glm::vec3(0.0f, kTickLength, 0.0f), yellow, kTickSeconds);
    DebugLines::DrawLine(b, b - glm::vec3(0.0f, kTickLength, 0.0f), yellow, kTickSeconds);
}

float ActivityTrackerGraph::DateTimeToViewportX(ActivityTracker::Time time) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&tt, &parts); // local clock times read as UTC (LocalClock)
    // 18:30 gives 18.5 / 24, about 0.771, which is x 832.5 on a screen 1080 wide.
    const float dayPart =
        (static_cast<float>(parts.tm_hour) + static_cast<float>(parts.tm_min) / 60.0f) / 24.0f;
    return dayPart * static_cast<float>(eng::input::screenWidth());
}
