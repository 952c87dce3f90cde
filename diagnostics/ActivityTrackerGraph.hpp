// A day-line graph of the tracked spans: when it starts, each range is logged and drawn as a yellow
// debug line across the screen's middle at the times of day of its start and end, with a tick below
// each end. Depends on: ActivityTracker, DebugLines, eng render (main camera), input.
#pragma once

#include "diagnostics/ActivityTracker.hpp"
#include "eng/core.hpp"

class ActivityTrackerGraph : public eng::Behaviour {
  public:
    ActivityTrackerGraph() { setWantsUpdate(false); }
    void Start() override { DrawGraph(); }

    void DrawGraph();
    void DrawTimeRange(const DateTimeRange& range);
    // The time of day as a screen x: (hour + minute / 60) / 24 of the screen width (the date ignored).
    static float DateTimeToViewportX(ActivityTracker::Time time);

    static constexpr float kLineSeconds = 60.0f, kTickSeconds = 600.0f, kTickLength = 10.0f;
};
