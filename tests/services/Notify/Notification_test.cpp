// The notification record: its text form, the user info for the platform and for analytics, reading
// it back from user info, and the response-time group.
#include <gtest/gtest.h>

#include <chrono>

#include "eng/app.hpp"
#include "framework/DateTimeRange.hpp"
#include "services/Lives/ZMLifeManager.hpp"
#include "services/Notify/Manager.hpp"
#include "services/Notify/Notification.hpp"
#include "support/harness.hpp"

namespace {
using namespace std::chrono;
using BRV::Notify::Manager;
using BRV::Notify::Notification;

// Follows one notification record through its forms: the text for the log, the user info for the
// platform, the shorter one for analytics, and back again from either texts or typed values. Times
// are compared with this fixed noon, and the tests that depend on the present pin the device clock
// to it or shortly after. The last test hands a record to the manager and cancels it through the
// record's own method.
const Notification::DateTime kNoon = sys_days{year{2031} / March / 4} + hours{12};

// The five flags alternate between true and false, so a round trip that swapped two neighbours
// would give a different record.
Notification reminder() {
    return Notification("reminder", "Come back!", kNoon, "play", "notification.wav", true, false, true, false,
                        true);
}

// Lists the keys in the order the info holds them, because the tests check the order as well as
// the content.
std::vector<std::string> keysOf(const Notification::UserInfo& info) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : info.items())
        keys.push_back(k);
    return keys;
}
} // namespace

TEST(Notification, TextFormShowsBodyActionAndTheFixedDateForm) {
    // The month comes first: 03/04/2031 is the fourth of March.
    EXPECT_EQ(reminder().ToString(),
              "BRVNotification: Body:Come back!, Action:play, Time:03/04/2031 12:00:00");
    EXPECT_TRUE(reminder().HasAction());
    EXPECT_TRUE(reminder().HasCustomSound());
    const Notification silent("x", "m", kNoon, "", "", true);
    EXPECT_FALSE(silent.HasAction());
    EXPECT_FALSE(silent.HasCustomSound());
    EXPECT_FALSE(silent.BadgeCount.has_value());
}

TEST(Notification, PlatformUserInfoHasElevenEntriesInOrderAndReadsBack) {
    Notification n = reminder();
    // Set so that the key list shows it is left out of the user info; it has to be cleared before
    // the record read back can be compared.
    n.BadgeCount = 4;
    const auto info = n.GetNotificationUserInfo();
    EXPECT_EQ(keysOf(info),
              (std::vector<std::string>{"contains_emoji", "contains_friends_name", "contains_users_name",
                                        "fire_date", "resolved_with_open", "name", "message", "action",
                                        "sound", "facebook_enabled", "disable_analytics"}));
    EXPECT_EQ(info["fire_date"], "03/04/2031 12:00:00");
    // Read back through the any-value constructor: everything but the badge count survives.
    Notification back(info);
    n.BadgeCount.reset();
    EXPECT_EQ(back, n);
}

TEST(Notification, AnalyticsUserInfoIsFiveEntriesWhateverTheFilter) {
    testing_support::Harness h;
    // Thirty seconds after the fire date, which puts the response time in the first group, "< 1
    // min".
    eng::app::setDeviceClock(
        [] { return std::chrono::time_point_cast<std::chrono::milliseconds>(kNoon + seconds(30)); });
    Notification n = reminder();
    const auto info = n.GetNotificationUserInfoForAnalytics();
    EXPECT_EQ(keysOf(info), (std::vector<std::string>{"name", "contains_emoji", "contains_friends_name",
                                                      "contains_users_name", "response_time"}));
    EXPECT_EQ(info["name"], "reminder");
    EXPECT_EQ(info["response_time"], "< 1 min");
    // Neither a filter naming one key nor an empty one narrows the result. Whole infos can be
    // compared because the clock stands still, so the response time is the same in each.
    EXPECT_EQ(n.GetSegmentationData({"name"}), info);
    EXPECT_EQ(n.GetSegmentationDataWithFilter({}), info);
}

TEST(Notification, ResponseTimeGroupsTheWholeSecondsSinceTheFireDate) {
    // The fraction is dropped before grouping and each upper limit belongs to its own group: 60.9
    // becomes 60 and stays in "< 1 min", while 61 moves on. Likewise 600 is still "< 10 min",
    // 3600.5 is still "< 1 hr", and 3601 falls to "Other". A time before the fire date, such as
    // -5, lands in the first group.
    const struct {
        double seconds;
        int whole;
        const char* group;
    } cases[] = {{0.0, 0, "< 1 min"},      {60.9, 60, "< 1 min"},    {61.0, 61, "< 10 min"},
                 {600.0, 600, "< 10 min"}, {3600.5, 3600, "< 1 hr"}, {3601.0, 3601, "Other"},
                 {-5.0, -5, "< 1 min"}};
    const Notification n = reminder();
    for (const auto& c : cases) {
        // The cast is needed because chrono does not turn fractional seconds into whole clock
        // ticks implicitly.
        const auto at = kNoon + duration_cast<system_clock::duration>(duration<double>(c.seconds));
        EXPECT_EQ(n.GetResponseTimeInSeconds(at), c.whole) << c.seconds;
        EXPECT_EQ(n.GetResponseTime(at), c.group) << c.seconds;
    }
}

TEST(Notification, ReadFromTextsWithDefaults) {
    // Naming the type selects the constructor that reads texts, as there is another that reads the
    // platform's user info.
    const Notification n(Notification::Dictionary{});
    EXPECT_EQ(n.Name, "UnknownNotification");
    EXPECT_EQ(n.Message, "UnknownMessage");
    EXPECT_EQ(n.Action, "");
    EXPECT_TRUE(n.ResolvedWithOpen);
    EXPECT_FALSE(n.DisableAnalytics);
    // Case does not matter to the flags. "FALSE" is tried on the one that defaults to true, so a
    // false result proves that the text was read.
    const Notification flags(Notification::Dictionary{{"resolved_with_open", "FALSE"},
                                                      {"disable_analytics", "True"},
                                                      {"contains_emoji", "1"},
                                                      {"facebook_enabled", "yes"},
                                                      {"fire_date", "03/04/2031 12:00:00"}});
    EXPECT_FALSE(flags.ResolvedWithOpen);
    EXPECT_TRUE(flags.DisableAnalytics);
    EXPECT_TRUE(flags.ContainsEmoji);
    EXPECT_FALSE(flags.FacebookEnabled) << "only 1 and true read as true";
    EXPECT_EQ(flags.FireDate, kNoon);
}

TEST(Notification, AnUnreadableFireDateReadsNow) {
    testing_support::Harness h;
    eng::app::setDeviceClock([] { return std::chrono::time_point_cast<std::chrono::milliseconds>(kNoon); });
    // One text has another layout, one is empty, and one has the right layout but an impossible
    // month, day and hour. All three fall back to the device clock, pinned here to noon.
    for (const char* bad : {"2031-03-04 12:00", "", "13/40/2031 99:00:00"})
        EXPECT_EQ(Notification(Notification::Dictionary{{"fire_date", bad}}).FireDate, kNoon) << bad;
}

TEST(Notification, CancelRemovesItThroughTheManager) {
    testing_support::Harness h;
    Manager::Register(reminder());
    ASSERT_EQ(Manager::Notifications.size(), 1u);
    // Called on a newly built record, not on the registered one, so the entry is found by its
    // content.
    reminder().Cancel();
    EXPECT_TRUE(Manager::Notifications.empty());
    EXPECT_TRUE(
        h.logged("Cancel Notification: BRVNotification: Body:Come back!, Action:play, Time:03/04/2031"));
}
