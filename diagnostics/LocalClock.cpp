#include "diagnostics/LocalClock.hpp"

#include <ctime>

LocalClock::Time LocalClock::SystemNow() {
    const Time utc = std::chrono::system_clock::now();
    const std::time_t tt = std::chrono::system_clock::to_time_t(utc);
    std::tm parts{};
    localtime_r(&tt, &parts);
    return utc + std::chrono::seconds(parts.tm_gmtoff);
}
