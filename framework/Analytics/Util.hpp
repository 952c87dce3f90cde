// Range and group texts for analytics segmentation. Depends on: SegmentationGroup, eng log.
#pragma once

#include <string>
#include <vector>

#include "framework/Analytics/SegmentationGroup.hpp"

namespace BRV::Analytics::Util {

// n as text when g < 2 or n <= min; else "lo-hi" with lo = g * (n / g), hi = lo + g - 1.
std::string GroupAsRange(int n, int g, int min);
// n with two decimals when n <= min; else "lo - hi" with lo = n - (n mod g), hi = lo + g.
// (A zero g, which has no ranges, gives n as with n <= min.)
std::string GroupAsDecimalRange(float n, float g, float min);
// The name of the first group (in order) whose Value >= value, logging each group tried; "Other" when
// none is; the decimal text of value when there are no groups.
std::string GroupValue(int value, const std::vector<SegmentationGroup>& groups);

} // namespace BRV::Analytics::Util
