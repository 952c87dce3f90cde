/*
 * Turns a notification into JSON user info and back, compares notifications, and measures how long
 * after the fire date a response comes. JSON user info is first flattened to text pairs and then
 * read by the dictionary constructor, so both routes share one set of keys and defaults. The
 * analytics form is a smaller set that adds a response-time group worked out at the moment of the
 * call. Where no time is given, the clock is the manager's.
 */
#include "services/Notify/Notification.hpp"

#include <utility>

#include <fmt/format.h>

#include "framework/Analytics/Util.hpp"
#include "framework/BRVExtensions.hpp"
#include "framework/DateTimeRange.hpp"
#include "services/Notify/Manager.hpp"

namespace BRV::Notify {

namespace {
using Dict = BRV::Extensions::Dictionary_::BRVExtensionsDictionary;

// Every entry with a key and a value, as text.
Notification::Dictionary asTexts(const Notification::UserInfo& info) {
    // JSON that is not an object yields an empty dictionary, so the constructor that reads it
    // falls back to its defaults for every field.
    Notification::Dictionary d;
    if (!info.is_object()) return d;
    for (const auto& [key, value] : info.items()) {
        if (key.empty() || value.is_null()) continue;
        // Strings are taken without quotes, because dump() would wrap them in quotation marks.
        // Other values become their JSON text: true gives "true" and 5 gives "5".
        d.emplace(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return d;
}
} // namespace

Notification::Notification(std::string name, std::string message, DateTime fireDate, std::string action,
                           std::string sound, bool resolvedWithOpen, bool facebookEnabled,
                           bool containsUsersName, bool containsFriendsName, bool containsEmoji,
                           bool disableAnalytics, std::optional<int> badgeCount)
    : Name(std::move(name)), Message(std::move(message)), Action(std::move(action)), Sound(std::move(sound)),
      FireDate(fireDate), ResolvedWithOpen(resolvedWithOpen), FacebookEnabled(facebookEnabled),
      DisableAnalytics(disableAnalytics), BadgeCount(badgeCount), ContainsUsersName(containsUsersName),
      ContainsFriendsName(containsFriendsName), ContainsEmoji(containsEmoji) {}

// ResolvedWithOpen is the one flag that defaults to true. BadgeCount has no key and stays empty,
// so a notification with a badge count does not compare equal to the one read back from its user
// info.
Notification::Notification(const Dictionary& d)
    : Name(Dict::GetString(d, Keys::Name, "UnknownNotification")),
      Message(Dict::GetString(d, Keys::Message, "UnknownMessage")),
      Action(Dict::GetString(d, Keys::Action, "")), Sound(Dict::GetString(d, Keys::Sound, "")),
      FireDate(Dict::GetDateTime(d, Keys::FireDate, Manager::Now())),
      ResolvedWithOpen(Dict::GetBool(d, Keys::ResolvedWithOpen, true)),
      FacebookEnabled(Dict::GetBool(d, Keys::FacebookEnabled, false)),
      DisableAnalytics(Dict::GetBool(d, Keys::DisableAnalytics, false)),
      ContainsUsersName(Dict::GetBool(d, Keys::ContainsUsersName, false)),
      ContainsFriendsName(Dict::GetBool(d, Keys::ContainsFriendsName, false)),
      ContainsEmoji(Dict::GetBool(d, Keys::ContainsEmoji, false)) {}

Notification::Notification(const UserInfo& userInfo) : Notification(asTexts(userInfo)) {}

std::string Notification::ToString() const {
    return fmt::format("BRVNotification: Body:{0}, Action:{1}, Time:{2}", Message, Action,
                       DateTimeRange::Format(FireDate));
}

// Flags go in as JSON booleans, which asTexts later writes as "true" or "false", the text the
// dictionary constructor can read.
Notification::UserInfo Notification::GetNotificationUserInfo() const {
    UserInfo info = UserInfo::object();
    info[Keys::ContainsEmoji] = ContainsEmoji;
    info[Keys::ContainsFriendsName] = ContainsFriendsName;
    info[Keys::ContainsUsersName] = ContainsUsersName;
    info[Keys::FireDate] = DateTimeRange::Format(FireDate);
    info[Keys::ResolvedWithOpen] = ResolvedWithOpen;
    info[Keys::Name] = Name;
    info[Keys::Message] = Message;
    info[Keys::Action] = Action;
    info[Keys::Sound] = Sound;
    info[Keys::FacebookEnabled] = FacebookEnabled;
    info[Keys::DisableAnalytics] = DisableAnalytics;
    return info;
}

// The response time is measured on each call, so the same notification can report "< 1 min" now
// and "< 10 min" later. The message text is left out.
Notification::UserInfo Notification::GetNotificationUserInfoForAnalytics() const {
    UserInfo info = UserInfo::object();
    info[Keys::Name] = Name;
    info[Keys::ContainsEmoji] = ContainsEmoji;
    info[Keys::ContainsFriendsName] = ContainsFriendsName;
    info[Keys::ContainsUsersName] = ContainsUsersName;
    info[Keys::ResponseTime] = GetResponseTime();
    return info;
}

int Notification::GetResponseTimeInSeconds(std::optional<DateTime> now) const {
    const DateTime at = now ? *now : Manager::Now();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(at - FireDate).count());
}

std::string Notification::GetResponseTime(std::optional<DateTime> now) const {
    using BRV::Analytics::SegmentationGroup;
    // Limits are in seconds and rise from entry to entry. A response after 90 seconds is past the
    // 60 limit and belongs to "< 10 min". The labels are what analytics receives, so changing one
    // starts a new group there.
    static const std::vector<SegmentationGroup> groups = {
        {60, "< 1 min"}, {600, "< 10 min"}, {3600, "< 1 hr"}};
    return BRV::Analytics::Util::GroupValue(GetResponseTimeInSeconds(now), groups);
}

BRV::Analytics::SegmentationMap Notification::GetSegmentationData(const std::vector<std::string>&) {
    return GetNotificationUserInfoForAnalytics();
}

BRV::Analytics::SegmentationMap Notification::GetSegmentationDataWithFilter(const std::vector<std::string>&) {
    return GetNotificationUserInfoForAnalytics();
}

void Notification::Cancel() const { Manager::Cancel(*this); }

// Compares each field, with the fire date at full clock precision, so two notifications a fraction
// of a second apart differ although their formatted dates look the same.
bool Notification::operator==(const Notification& o) const {
    return Name == o.Name && Message == o.Message && Action == o.Action && Sound == o.Sound &&
           FireDate == o.FireDate && ResolvedWithOpen == o.ResolvedWithOpen &&
           FacebookEnabled == o.FacebookEnabled && DisableAnalytics == o.DisableAnalytics &&
           BadgeCount == o.BadgeCount && ContainsUsersName == o.ContainsUsersName &&
           ContainsFriendsName == o.ContainsFriendsName && ContainsEmoji == o.ContainsEmoji;
}

} // namespace BRV::Notify
