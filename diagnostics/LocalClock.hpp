// The device's local wall clock for the developer tools, as a time point whose UTC reading is the local
// date and time (so DateTimeRange's text and the hour of day read as the device shows them). It reads the
// device clock (eng::app::deviceNow, which tests set) shifted by the local zone. Depends on: eng app.
#pragma once

#include <chrono>

#include "eng/app.hpp"

class LocalClock {
  public:
    using Time = std::chrono::system_clock::time_point;

    // Now, local time.
    static Time Now() { return ToLocal(eng::app::deviceNow()); }
    // A moment shifted by the local zone's offset from UTC at that moment, and back.
    static Time ToLocal(Time utc);
    static Time FromLocal(Time local);
};
