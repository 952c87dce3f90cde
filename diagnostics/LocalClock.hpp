// The device's local wall clock for the developer tools, as a time point whose UTC reading is the local
// date and time (so DateTimeRange's text and the hour of day read as the device shows them); tests set
// the source. Depends on: nothing.
#pragma once

#include <chrono>
#include <functional>

class LocalClock {
  public:
    using Time = std::chrono::system_clock::time_point;

    // Now, local time.
    static Time Now() { return source ? source() : SystemNow(); }
    // The system clock shifted by the local zone's offset from UTC.
    static Time SystemNow();
    // The clock the tools read; empty: SystemNow.
    static inline std::function<Time()> source;
    static void ResetStatics() { source = nullptr; }
};
