// Range texts for analytics segmentation. Depends on: nothing.
#pragma once

#include <string>

namespace BRV::Analytics::Util {

// n as text when g < 2 or n <= min; else "lo-hi" with lo = g * (n / g), hi = lo + g - 1.
std::string GroupAsRange(int n, int g, int min);
// n with two decimals when n <= min; else "lo - hi" with lo = n - (n mod g), hi = lo + g.
std::string GroupAsDecimalRange(float n, float g, float min);

} // namespace BRV::Analytics::Util
