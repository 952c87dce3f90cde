/*
 * Shifts time points by the zone offset that localtime_r reports.
 */
#include "diagnostics/LocalClock.hpp"

#include <ctime>

namespace {
std::chrono::seconds zoneOffset(LocalClock::Time at) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(at);
    std::tm parts{};
    localtime_r(&tt, &parts);
    return std::chrono::seconds(parts.tm_gmtoff);
}
} // namespace

// At two hours ahead of UTC, 10:00 becomes 12:00.
LocalClock::Time LocalClock::ToLocal(Time utc) { return utc + zoneOffset(utc); }

LocalClock::Time LocalClock::FromLocal(Time local) { return local - zoneOffset(local); }
