// The social network's analytics layer: social events get the layer's metadata ("device_type" and
// "beat_highscore"), counted events and timed events are kept in memory for the run, and the tutorial's
// end reaches the publisher. Nothing leaves the device through the network in this edition. Every
// operation sets the layer up first (Init), except ResetEventInstanceCountWithKey. Main thread only.
// Depends on: eng core and time, Analytics segmentation, ZMStats, BRVDevice, the publisher.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "eng/core.hpp"
#include "framework/Analytics/ISegmentable.hpp"
#include "services/FBook/FBAnalyticsHelper.hpp"

namespace BRV::FBook {

class FBAnalytics {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();

    using DateTime = std::chrono::system_clock::time_point;

    static inline const std::string kDevice_Type = "device_type";
    static inline const std::string kAppOpenedWithNotification = "app_opened_with_notification";
    static inline const std::string kNotificationKey = "notification_key";
    static inline const std::string kNotificationFireDate = "notification_fire_date";
    static inline const std::string kNotificationOpenDate = "notification_open_date";
    static inline const std::string kNotificationResponseTime = "notification_response_time";
    static inline const std::string kMeta_FriendCount = "total_friends";
    static inline const std::string kMeta_FriendWithGameCount = "total_friends_with_game";
    static inline const std::string kMeta_Score = "score";
    static inline const std::string kMeta_BeatHighScore = "beat_highscore";

    // Once per run: the helper object "FBAnalyticsHelper", kept across scene loads (made again only if
    // something destroyed it).
    static void Init();
    // Adds "device_type" (the device's name) and "beat_highscore" (this game's flag) to the parameters.
    // Pairs are added, never replaced: parameters that already hold either key throw
    // std::invalid_argument. Missing (null) parameters get a new set of their own, which nobody sees.
    static void AddEventMetadata(Analytics::SegmentationMap* parameters);
    // The metadata added (a duplicate key throws, see AddEventMetadata); nothing is sent.
    static void LogEvent(const std::string& eventName, std::optional<float> valueToSum = std::nullopt,
                         Analytics::SegmentationMap parameters = Analytics::SegmentationMap::object());
    // { "score": the stored current score } with `score` as value.
    static void LogScore(int score);
    // { "Level": levelNumber }.
    static void LogLevel(int levelNumber);
    // The publisher's "onboarding.complete" event, then this layer's event of the same name.
    static void LogTutorialCompleted();
    // The time from fireDate to openDate, as parameters and as value (seconds), then the line
    // "Log notification response: {key}, opened within {span}".
    static void LogNotificationResponse(const std::string& notificationKey, DateTime fireDate,
                                        DateTime openDate);
    // Stores the real time since start-up under the name (replacing an earlier start), with a line.
    static void StartTimedEvent(const std::string& eventName);
    // A line; with a stored start, the time since it is logged as the event's value and the start goes.
    static void StopTimedEvent(const std::string& eventName);
    // Adds incrementBy to the event's count (a missing count starts at 0).
    static void AddEventInstance(const std::string& eventName, int incrementBy);
    // Logs the count as the event's value when it is above 0; then the count is 0.
    static void SaveEventInstance(const std::string& eventName);
    // The count, 0 when none.
    static int EventInstanceCountWithKey(const std::string& eventName);
    // Sets the count to 0 (without setting the layer up).
    static void ResetEventInstanceCountWithKey(const std::string& eventName);

    // Start times (real seconds since start-up) and counts by event name; each made on first use.
    static inline std::optional<std::map<std::string, float>> TimedEventDict;
    static inline std::optional<std::map<std::string, int>> CountedEventDict;
    static inline bool isInitialised = false;
    // The helper made by Init (none before, or once destroyed).
    static FBAnalyticsHelper* analyticsHelper();

    // What the layer passed on last, and how many events (tests and developer tools).
    static inline int eventsLogged = 0;
    static inline std::string lastEventName;
    static inline std::optional<float> lastValueToSum;
    static inline Analytics::SegmentationMap lastParameters;

  private:
    static void LogTimedEvent(const std::string& eventName, float duration);
    static std::map<std::string, float>& timedEvents();
    static std::map<std::string, int>& countedEvents();
    static inline eng::Ref<FBAnalyticsHelper> helper_;
};

} // namespace BRV::FBook
