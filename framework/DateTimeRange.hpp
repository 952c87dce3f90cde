// A pair of date-times with a text form "start|end" in the fixed invariant form
// "MM/dd/yyyy HH:mm:ss" (UTC), which reads back. Depends on: nothing.
#pragma once

#include <chrono>
#include <optional>
#include <string>

class DateTimeRange {
  public:
    using Time = std::chrono::system_clock::time_point;

    DateTimeRange(Time start_, Time end_) : start(start_), end(end_) {}
    // Parses "start|end"; a text without "|" or with a part that is not a date-time is logged and
    // that part reads as the epoch.
    explicit DateTimeRange(const std::string& text);
    std::string ToString() const;

    // "MM/dd/yyyy HH:mm:ss" and back (std::nullopt for a text of another form).
    static std::string Format(Time t);
    static std::optional<Time> Parse(const std::string& text);

    Time start;
    Time end;
};
