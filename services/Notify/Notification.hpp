// One local notification: its key, message, action, sound, fire date and flags, the user info handed to
// the platform and to analytics, and its text form. Dates in the user info use the fixed invariant form
// "MM/dd/yyyy HH:mm:ss". Depends on: framework Notify (INotification), Analytics segmentation.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/Notify/INotification.hpp"

namespace BRV::Notify {

class Notification : public INotification {
  public:
    using DateTime = std::chrono::system_clock::time_point;
    using Dictionary = std::map<std::string, std::string>;
    // Ordered pairs of any JSON value (texts, numbers, bools), as the platform's user info.
    using UserInfo = BRV::Analytics::SegmentationMap;

    // The user-info keys.
    struct Keys {
        static inline const std::string ContainsEmoji = "contains_emoji";
        static inline const std::string ContainsUsersName = "contains_users_name";
        static inline const std::string ContainsFriendsName = "contains_friends_name";
        static inline const std::string FireDate = "fire_date";
        static inline const std::string ResponseTime = "response_time";
        static inline const std::string ResolvedWithOpen = "resolved_with_open";
        static inline const std::string Message = "message";
        static inline const std::string Name = "name";
        static inline const std::string Action = "action";
        static inline const std::string Sound = "sound";
        static inline const std::string FacebookEnabled = "facebook_enabled";
        static inline const std::string DisableAnalytics = "disable_analytics";
    };

    Notification(std::string name, std::string message, DateTime fireDate, std::string action,
                 std::string sound, bool resolvedWithOpen, bool facebookEnabled = false,
                 bool containsUsersName = false, bool containsFriendsName = false, bool containsEmoji = false,
                 bool disableAnalytics = false, std::optional<int> badgeCount = std::nullopt);
    // From the platform's user info as texts: missing name and message read "UnknownNotification" and
    // "UnknownMessage", a missing or unreadable fire date reads now, a flag is true for "1" or "true".
    explicit Notification(const Dictionary& userInfo);
    // The same from any pairs: every entry with a key and a (non-null) value is turned to text first.
    explicit Notification(const UserInfo& userInfo);

    std::string Name;
    std::string Message;
    std::string Action;
    std::string Sound;
    DateTime FireDate;
    bool ResolvedWithOpen = true;
    bool FacebookEnabled = false;
    bool DisableAnalytics = false;
    std::optional<int> BadgeCount;
    bool ContainsUsersName = false;
    bool ContainsFriendsName = false;
    bool ContainsEmoji = false;

    bool HasAction() const { return !Action.empty(); }
    bool HasCustomSound() const { return !Sound.empty(); }

    // "BRVNotification: Body:{message}, Action:{action}, Time:{fire date}".
    std::string ToString() const override;

    // The eleven entries handed to the platform, in their fixed order (no badge count).
    UserInfo GetNotificationUserInfo() const;
    // The five entries reported to analytics: name, the three contents flags and the response-time group.
    UserInfo GetNotificationUserInfoForAnalytics() const;

    // The response-time group of the seconds from the fire date to `now` (the manager's clock by default):
    // "< 1 min", "< 10 min", "< 1 hr" or "Other".
    std::string GetResponseTime(std::optional<DateTime> now = std::nullopt) const;
    // Whole seconds from the fire date to `now` (truncated).
    int GetResponseTimeInSeconds(std::optional<DateTime> now = std::nullopt) const;

    // Both answer the analytics user info, whatever the filter.
    BRV::Analytics::SegmentationMap GetSegmentationData(const std::vector<std::string>& filterKeys) override;
    BRV::Analytics::SegmentationMap
    GetSegmentationDataWithFilter(const std::vector<std::string>& filterKeys) override;

    // Cancels this notification through the manager.
    void Cancel() const;

    bool operator==(const Notification& o) const;
};

} // namespace BRV::Notify
