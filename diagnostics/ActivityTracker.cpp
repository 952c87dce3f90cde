/*
 * Turns the app's pause, resume and quit events into finished time ranges and keeps them as one
 * delimited text in the key store. Setup loads the stored list and then opens a span; stopping
 * closes the span and hands it to TrackTimeInterval, which extends the last range or appends a new
 * one. The list, the running span and the unread pieces are static, so they belong to the class
 * and not to an instance. Loading appends to the list, so a second load without ResetStatics would
 * duplicate the ranges.
 */
#include "diagnostics/ActivityTracker.hpp"

#include <chrono>
#include <optional>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "framework/BRVBasicData.hpp"

namespace {
// A span as "[d.]hh:mm:ss".
std::string spanText(std::chrono::seconds s) {
    // The sign is taken off first so that the divisions work on a non-negative count. 93784
    // seconds leave 1 day and 7384 seconds, giving "1.02:03:04".
    const bool negative = s.count() < 0;
    long long t = negative ? -s.count() : s.count();
    const long long days = t / 86400;
    t %= 86400;
    std::string out = negative ? "-" : "";
    if (days > 0) out += fmt::format("{}.", days);
    return out + fmt::format("{:02}:{:02}:{:02}", t / 3600, t / 60 % 60, t % 60);
}
} // namespace

void ActivityTracker::Setup() {
    // The stored ranges must be in the list before a span is recorded, because a new span is
    // compared with the last entry.
    Load();
    StartTracking();
}

void ActivityTracker::StartTracking() {
    if (isActive) return;
    isActive = true;
    currentActivityStartTime = LocalClock::Now();
    eng::log::info("Start Activity Tracking @ " + DateTimeRange::Format(currentActivityStartTime));
}

void ActivityTracker::StopTracking() {
    if (!isActive) return;
    const Time now = LocalClock::Now();
    eng::log::info("Stop Activity Tracking @ " + DateTimeRange::Format(now));
    TrackTimeInterval(currentActivityStartTime, now);
    isActive = false;
}

void ActivityTracker::TrackTimeInterval(Time start, Time end) {
    const auto span = std::chrono::duration_cast<std::chrono::seconds>(end - start);
    eng::log::info(fmt::format("Interval duration: {} < {}  ( {}){},{}", static_cast<double>(span.count()),
                               successiveCollapseBias, spanText(span), DateTimeRange::Format(start),
                               DateTimeRange::Format(end)));
    // With a last end of 10:00:00 and the default bias of 120, a start at 10:01:30 moves that end,
    // while one at 10:02:00 adds a range. A gap of zero or below, as after the clock is set back,
    // also adds one.
    if (!timeRanges.empty()) {
        const auto gap = std::chrono::duration<double>(start - timeRanges.back().end).count();
        if (gap > 0.0 && gap < successiveCollapseBias) {
            timeRanges.back().end = end;
            return;
        }
    }
    timeRanges.emplace_back(start, end);
}

void ActivityTracker::Save() {
    BRVBasicData::SetString(DataKey, GetSaveString());
    BRVBasicData::Save();
}

void ActivityTracker::Load() {
    ParseDataString(BRVBasicData::GetString(DataKey, ""));
    eng::log::info(fmt::format("Loaded {0} time ranges", timeRanges.size()));
}

std::string ActivityTracker::GetSaveString() {
    std::string out;
    auto add = [&out](const std::string& piece) {
        if (!out.empty()) out += EntryDelimiter;
        out += piece;
    };
    std::size_t unread = 0;
    // Runs one step past the last range so that pieces noted after it are written too. For
    // "A*bad*B", "bad" was noted with 1, so it comes out before the range at index 1.
    for (std::size_t i = 0; i <= timeRanges.size(); ++i) {
        while (unread < unreadPieces.size() && unreadPieces[unread].first == i)
            add(unreadPieces[unread++].second);
        if (i < timeRanges.size()) add(timeRanges[i].ToString());
    }
    for (; unread < unreadPieces.size(); ++unread) // ranges fewer than when the piece was read
        add(unreadPieces[unread].second);
    return out;
}

void ActivityTracker::ParseDataString(const std::string& dataString) {
    // Without this return, an empty store would go through the loop once as a single empty piece
    // and be kept as unread.
    if (dataString.empty()) return;
    std::size_t from = 0;
    // The bound includes the size itself, so a text ending in the delimiter still yields its last,
    // empty piece.
    while (from <= dataString.size()) {
        std::size_t to = dataString.find(EntryDelimiter, from);
        if (to == std::string::npos) to = dataString.size();
        const std::string piece = dataString.substr(from, to - from);
        const std::size_t bar = piece.find('|');
        std::optional<Time> start, end;
        if (bar != std::string::npos) {
            start = DateTimeRange::Parse(piece.substr(0, bar));
            end = DateTimeRange::Parse(piece.substr(bar + 1));
        }
        if (start && end) {
            timeRanges.emplace_back(*start, *end);
        } else {
            eng::log::error("ActivityTracker: a stored time range does not read and is kept as it is: '" +
                            piece + "'");
            unreadPieces.emplace_back(timeRanges.size(), piece);
        }
        from = to + 1;
    }
}

void ActivityTracker::ResetStatics() {
    successiveCollapseBias = 120.0f;
    isActive = false;
    currentActivityStartTime = {};
    timeRanges.clear();
    unreadPieces.clear();
}

void ActivityTracker::OnApplicationPause(bool paused) {
    // In development a pause does not split the span; it runs on until quit.
    if (Instance() != this || eng::app::isDevelopment()) return;
    if (paused) {
        StopTracking();
        Save();
    } else {
        StartTracking();
    }
}

void ActivityTracker::OnApplicationQuit() {
    if (Instance() != this) return;
    StopTracking();
    Save();
}
