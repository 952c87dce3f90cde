/*
 * Turns numbers into short range or group labels, so that nearby values share one text.
 */
#include "framework/Analytics/Util.hpp"

#include <cmath>

#include <fmt/format.h>

#include "eng/log.hpp"

namespace BRV::Analytics::Util {

std::string GroupAsRange(int n, int g, int min) {
    if (g < 2 || n <= min) return std::to_string(n);
    // 37 with g 10 gives lo 30 and "30-39". The wide type matters near the top of int: 2147483647
    // with g 10 ends at 2147483649.
    const long long lo = static_cast<long long>(g) * (n / g);
    return fmt::format("{}-{}", lo, lo + g - 1);
}

namespace {
// Two decimals with "," between thousands (invariant form).
std::string n2(float v) {
    std::string s = fmt::format("{:.2f}", v);
    const bool neg = !s.empty() && s[0] == '-';
    std::size_t dot = s.find('.');
    std::string intPart = s.substr(neg ? 1 : 0, dot - (neg ? 1 : 0));
    std::string grouped;
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        // A comma goes in where a multiple of three digits remains, so -1234.5 comes out as
        // "-1,234.50".
        if (i > 0 && (intPart.size() - i) % 3 == 0) grouped += ',';
        grouped += intPart[i];
    }
    return (neg ? "-" : "") + grouped + s.substr(dot);
}
} // namespace

std::string GroupAsDecimalRange(float n, float g, float min) {
    if (n <= min || g == 0.0f) return n2(n);
    // 7.5 with g 2 leaves a remainder of 1.5 and gives "6.00 - 8.00". The zero check above keeps
    // fmod from returning NaN.
    const float lo = n - std::fmod(n, g);
    return n2(lo) + " - " + n2(lo + g);
}

std::string GroupValue(int value, const std::vector<SegmentationGroup>& groups) {
    if (groups.empty()) return std::to_string(value);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const SegmentationGroup& g = groups[i];
        eng::log::info(
            fmt::format("Value: {0} < Group[{1}].Value = {2} ... => {3}", value, i, g.Value, g.Name));
        // The first match wins, so thresholds belong in ascending order: with 10 and 50, a value
        // of 10 takes the first group, 11 the second and 51 neither.
        if (g.Value >= value) return g.Name;
    }
    return "Other";
}

} // namespace BRV::Analytics::Util
