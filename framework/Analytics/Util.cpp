#include "framework/Analytics/Util.hpp"

#include <cmath>

#include <fmt/format.h>

namespace BRV::Analytics::Util {

std::string GroupAsRange(int n, int g, int min) {
    if (g < 2 || n <= min) return std::to_string(n);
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
        if (i > 0 && (intPart.size() - i) % 3 == 0) grouped += ',';
        grouped += intPart[i];
    }
    return (neg ? "-" : "") + grouped + s.substr(dot);
}
} // namespace

std::string GroupAsDecimalRange(float n, float g, float min) {
    if (n <= min || g == 0.0f) return n2(n);
    const float lo = n - std::fmod(n, g);
    return n2(lo) + " - " + n2(lo + g);
}

} // namespace BRV::Analytics::Util
