// The window's choice between the display's vsync and the frame loop's sleep, for a target frame rate.
#include <gtest/gtest.h>

#include "platform/platform_internal.hpp"

TEST(FramePacing, VsyncIsUsedWhereItKeepsTheTargetRate) {
    struct Case {
        int target, hz, interval;
    };
    const Case cases[] = {
        {60, 60, 1},                             // the usual case
        {-1, 144, 1},                            // the display's own rate
        {120, 60, 1},                            // above the display: vsync caps it at the display's
        {60, 59, 1},                             // a 59.94 Hz display reports 59
        {30, 60, 2},                             // every second refresh
        {20, 60, 3},  {30, 59, 2}, {60, 144, 0}, // no whole number of refreshes: the loop sleeps
        {50, 60, 0},  {0, 60, 0},                // no target: nothing to pace
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::window::detail::swapIntervalFor(c.target, c.hz), c.interval)
            << c.target << " fps at " << c.hz << " Hz";
}
