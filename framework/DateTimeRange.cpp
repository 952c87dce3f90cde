/*
 * Converts time points to and from fixed-form UTC text, and builds a range by cutting its text at
 * the first bar and parsing each side separately. Fractions of a second are lost in the text.
 */
#include "framework/DateTimeRange.hpp"

#include <cstdio>
#include <ctime>

#include <fmt/format.h>

#include "eng/log.hpp"

std::string DateTimeRange::Format(Time t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                       tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::optional<DateTimeRange::Time> DateTimeRange::Parse(const std::string& text) {
    int mo = 0, d = 0, y = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The final %c detects trailing text: an exact match converts six fields, while "01/02/2024
    // 03:04:05Z" converts seven and is rejected.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &mo, &d, &y, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || y < 1970) return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // timegm reads the fields as UTC, matching gmtime_r in Format; mktime would shift the result
    // by the local time zone.
    return std::chrono::system_clock::from_time_t(timegm(&tm));
}

DateTimeRange::DateTimeRange(const std::string& text) {
    const auto bar = text.find('|');
    if (bar == std::string::npos) {
        eng::log::error("DateTimeRange: no '|' in '" + text + "'");
        return;
    }
    auto a = Parse(text.substr(0, bar));
    auto b = Parse(text.substr(bar + 1));
    if (!a || !b) eng::log::error("DateTimeRange: not a date-time range: '" + text + "'");
    if (a) start = *a;
    if (b) end = *b;
}

std::string DateTimeRange::ToString() const { return Format(start) + "|" + Format(end); }
