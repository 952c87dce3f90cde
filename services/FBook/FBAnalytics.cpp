/*
 * Records social events in memory and in the trace instead of sending them. The public logging
 * calls build a parameter set and end in LogEvent, which adds the metadata, updates the last-event
 * fields and writes the trace line. Timed and counted events wait in two maps by name until
 * StopTimedEvent or SaveEventInstance turns them into a LogEvent call. The maps, the helper
 * reference and the last-event fields are static, so they are shared by the whole run until
 * ResetStatics.
 */
#include "services/FBook/FBAnalytics.hpp"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "framework/BRVResources.hpp"
#include "framework/ZMStats.hpp"
#include "services/publisher/Fernhub.hpp"

namespace BRV::FBook {

namespace {
namespace A = BRV::Analytics;

// A local date and time as the English culture writes it: 12/29/2026 9:05:07 PM.
std::string DateText(FBAnalytics::DateTime t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    // Hours 0 and 12 both read as 12, told apart by AM and PM; hour 21 gives 9 PM.
    const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900, hour12,
                       tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
}

// A time span as [-][d.]hh:mm:ss[.fffffff] (ticks of 100 ns).
std::string SpanText(std::chrono::system_clock::duration span) {
    using namespace std::chrono;
    // Anything finer than 100 ns is cut off here, toward zero.
    long long ticks = duration_cast<duration<long long, std::ratio<1, 10000000>>>(span).count();
    const bool negative = ticks < 0;
    // The sign is kept apart so that the divisions below work on a positive number: -1.5 s becomes
    // 15000000 ticks and reads -00:00:01.5000000.
    ticks = std::llabs(ticks);
    const long long totalSeconds = ticks / 10000000, fraction = ticks % 10000000;
    const long long days = totalSeconds / 86400;
    std::string s = negative ? "-" : "";
    if (days > 0) s += fmt::format("{}.", days);
    // Hours wrap at 24 because whole days are already written: 93784 s gives 1.02:03:04.
    s +=
        fmt::format("{:02}:{:02}:{:02}", totalSeconds / 3600 % 24, totalSeconds / 60 % 60, totalSeconds % 60);
    if (fraction > 0) s += fmt::format(".{:07}", fraction);
    return s;
}

// Adds the pair, refusing a key that is there already.
void AddNew(A::SegmentationMap& parameters, const std::string& key, const A::Value& value) {
    // Plain assignment would silently replace the caller's value, so the key is checked first.
    if (parameters.contains(key))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    parameters[key] = value;
}
} // namespace

FBAnalyticsHelper* FBAnalytics::analyticsHelper() { return helper_.get(); }

void FBAnalytics::Init() {
    // Both tests are needed: the flag alone would stay true after the helper object was destroyed,
    // and no new one would be made.
    if (isInitialised && helper_) return;
    eng::GameObject* go = eng::GameObject::Create("FBAnalyticsHelper");
    helper_ = eng::Ref<FBAnalyticsHelper>(go->AddComponent<FBAnalyticsHelper>());
    isInitialised = true;
}

void FBAnalytics::AddEventMetadata(A::SegmentationMap* parameters) {
    A::SegmentationMap unseen = A::SegmentationMap::object();
    // Null or non-object parameters are swapped for a local set, so the additions below have
    // somewhere to go and are dropped on return.
    A::SegmentationMap& p = parameters && parameters->is_object() ? *parameters : unseen;
    // The pairs go in one after the other, so when only the second key is a duplicate, the first
    // has already been added before the throw.
    AddNew(p, kDevice_Type, BRVDevice::Name);
    AddNew(p, kMeta_BeatHighScore, ZMStats::BeatHighscore());
}

void FBAnalytics::LogEvent(const std::string& eventName, std::optional<float> valueToSum,
                           A::SegmentationMap parameters) {
    Init();
    // Works on this call's own copy, so the caller's set stays as it was. A duplicate key throws
    // here, before the counter and the last-event fields change.
    AddEventMetadata(parameters.is_object() ? &parameters : nullptr);
    // The social network's call would go here; this edition sends nothing.
    ++eventsLogged;
    lastEventName = eventName;
    lastValueToSum = valueToSum;
    lastParameters = parameters;
    const std::string sum = valueToSum ? fmt::format(" {}", *valueToSum) : std::string();
    eng::trace::record("fbanalytics", fmt::format("{}{} {}", eventName, sum, parameters.dump()));
}

void FBAnalytics::LogScore(int score) {
    A::SegmentationMap p = A::SegmentationMap::object();
    // The parameter comes from the stored statistics and the event value from the argument, so the
    // two can differ.
    p[kMeta_Score] = ZMStats::CurrentScore();
    LogEvent("score", static_cast<float>(score), std::move(p));
}

void FBAnalytics::LogLevel(int levelNumber) {
    A::SegmentationMap p = A::SegmentationMap::object();
    p["Level"] = levelNumber;
    LogEvent("level", std::nullopt, std::move(p));
}

void FBAnalytics::LogTutorialCompleted() {
    Init();
    Fernhub::LogEvent("onboarding.complete", 0, 0, 0, "", "", "");
    LogEvent("onboarding.complete");
}

void FBAnalytics::LogNotificationResponse(const std::string& notificationKey, DateTime fireDate,
                                          DateTime openDate) {
    Init();
    // An opening time before the firing time gives a negative span, in the text as well as in the
    // seconds. A span of 90 s gives 00:01:30 and the value 90.
    const auto span = openDate - fireDate;
    const std::string spanText = SpanText(span);
    A::SegmentationMap p = A::SegmentationMap::object();
    p[kNotificationKey] = notificationKey;
    p[kNotificationFireDate] = DateText(fireDate);
    p[kNotificationOpenDate] = DateText(openDate);
    p[kNotificationResponseTime] = spanText;
    const float seconds = std::chrono::duration<float>(span).count();
    LogEvent(kNotificationResponseTime, seconds, std::move(p));
    eng::log::info(
        fmt::format("Log notification response: {0}, opened within {1}", notificationKey, spanText));
}

std::map<std::string, float>& FBAnalytics::timedEvents() {
    // Made on demand, because the optional is empty at the start and again after ResetStatics.
    if (!TimedEventDict) TimedEventDict.emplace();
    return *TimedEventDict;
}

std::map<std::string, int>& FBAnalytics::countedEvents() {
    if (!CountedEventDict) CountedEventDict.emplace();
    return *CountedEventDict;
}

void FBAnalytics::StartTimedEvent(const std::string& eventName) {
    Init();
    const float now = eng::time::realtimeSinceStartup();
    timedEvents()[eventName] = now;
    eng::log::info(fmt::format("FBAnalytics: StartTimedEvent: '{0}' @ {1}", eventName, now));
}

void FBAnalytics::StopTimedEvent(const std::string& eventName) {
    Init();
    const float now = eng::time::realtimeSinceStartup();
    eng::log::info(fmt::format("FBAnalytics: StopTimedEvent: '{0}' @ {1}", eventName, now));
    auto& timed = timedEvents();
    auto it = timed.find(eventName);
    // Stopping an event that was never started, or was already stopped, leaves only the log line
    // above.
    if (it == timed.end()) return;
    // The duration is taken before the erase, which makes the iterator invalid.
    const float duration = now - it->second;
    timed.erase(it);
    LogTimedEvent(eventName, duration);
}

void FBAnalytics::LogTimedEvent(const std::string& eventName, float duration) {
    LogEvent(eventName, duration);
}

void FBAnalytics::AddEventInstance(const std::string& eventName, int incrementBy) {
    Init();
    // Indexing creates a missing count as 0 before adding, so the first call with 2 stores 2.
    countedEvents()[eventName] += incrementBy;
}

void FBAnalytics::SaveEventInstance(const std::string& eventName) {
    Init();
    auto& counted = countedEvents();
    auto it = counted.find(eventName);
    // Zero and negative counts are not logged, yet the line below still sets them to 0. The count
    // is read before that reset.
    if (it != counted.end() && it->second > 0) LogEvent(eventName, static_cast<float>(it->second));
    counted[eventName] = 0;
}

int FBAnalytics::EventInstanceCountWithKey(const std::string& eventName) {
    Init();
    // Searching instead of indexing keeps a mere query from creating an entry.
    auto& counted = countedEvents();
    auto it = counted.find(eventName);
    return it == counted.end() ? 0 : it->second;
}

void FBAnalytics::ResetEventInstanceCountWithKey(const std::string& eventName) {
    countedEvents()[eventName] = 0;
}

void FBAnalytics::ResetStatics() {
    TimedEventDict.reset();
    CountedEventDict.reset();
    // Clearing the flag together with the reference makes the next Init create a fresh helper.
    isInitialised = false;
    helper_ = nullptr;
    eventsLogged = 0;
    lastEventName.clear();
    lastValueToSum.reset();
    lastParameters = A::SegmentationMap();
}

} // namespace BRV::FBook
