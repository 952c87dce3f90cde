// The notification manager: start-up, the in-memory list, the badge, the fixed answers and the
// opened-notification path up to the analytics event.
#include <gtest/gtest.h>

#include <any>
#include <chrono>

#include "eng/app.hpp"
#include "eng/core.hpp"
#include "framework/Analytics/Manager.hpp"
#include "services/Lives/ZMLifeManager.hpp"
#include "services/Notify/BRVNotificationResponder.hpp"
#include "services/Notify/Manager.hpp"
#include "support/harness.hpp"

namespace {
using namespace std::chrono;
using BRV::Notify::Manager;
using BRV::Notify::Notification;
namespace A = BRV::Analytics;

// Drives the static notification manager from start-up to the analytics event, mostly through its
// in-memory list and its log lines. The manager's state is static and outlives a single call, so
// the order of calls matters: a second start-up does nothing until the statics are reset. Incoming
// user-info text goes through the responder object to the manager, which parses it, raises its
// open event and lets analytics record it. This fixed noon serves as the fire date and, where a
// test pins the device clock, as the present time.
const Notification::DateTime kNoon = sys_days{year{2031} / March / 4} + hours{12};

// Repeats the name in the message so that a log line can be traced to its entry. Each call builds
// a new value, so a later Cancel must find the registered entry by content, not by address.
Notification named(const std::string& name) {
    return Notification(name, "msg " + name, kNoon, "play", "", true);
}
} // namespace

TEST(NotifyManager, StartUpMakesTheResponderRemovesTheBadgeAndSaysNotificationsAreDisabled) {
    testing_support::Harness h;
    // Pinned because the badge removal logs a notification stamped with the present time, and the
    // check below compares that stamp to the second.
    eng::app::setDeviceClock([] { return std::chrono::time_point_cast<std::chrono::milliseconds>(kNoon); });
    EXPECT_FALSE(Manager::NotificationsEnabled());
    Manager::Init();
    EXPECT_TRUE(Manager::IsInitialised());
    auto* go = eng::FindGameObject("BRVNotificationResponder");
    ASSERT_NE(go, nullptr);
    // The component found through the scene and the one the manager holds must be the same object,
    // otherwise platform messages would go to a responder the manager does not know.
    EXPECT_EQ(go->GetComponent<BRV::Notify::BRVNotificationResponder>(),
              Manager::notificationResponder.get());
    EXPECT_TRUE(Manager::Notifications.empty());
    EXPECT_EQ(testing_support::countLogged("Notifications are disabled"), 1);
    // Removing the badge presents a notification with an empty body and action, hence nothing
    // after either colon.
    EXPECT_EQ(testing_support::countLogged("Present Notification: BRVNotification: Body:, Action:, "
                                           "Time:03/04/2031 12:00:00"),
              1);
    // Once per run.
    Manager::Init();
    // The counts cover the whole test, so a total of one after two calls shows that the second
    // call added nothing.
    EXPECT_EQ(testing_support::countLogged("Notifications are disabled"), 1);
    EXPECT_EQ(testing_support::countLogged("Present Notification:"), 1);
}

TEST(NotifyManager, TheBadgeStaysAloneInTheDevelopmentEnvironment) {
    testing_support::Harness h;
    eng::app::setDevelopment(true);
    // Both calls pass the same argument, so only the environment flag can explain the change from
    // no line to one.
    Manager::RemoveNotificationBadge(true);
    EXPECT_EQ(testing_support::countLogged("Present Notification:"), 0);
    eng::app::setDevelopment(false);
    Manager::RemoveNotificationBadge(true);
    EXPECT_EQ(testing_support::countLogged("Present Notification:"), 1);
}

TEST(NotifyManager, RegisterKeepsEveryEntryAndCancelRemovesOne) {
    testing_support::Harness h;
    Manager::Register(named("a"));
    Manager::Register(named("b"));
    Manager::Register(named("a"));
    ASSERT_EQ(Manager::Notifications.size(), 3u);
    // The entry "a" was registered twice and no duplicate is dropped, so its line appears twice.
    EXPECT_EQ(testing_support::countLogged("Register Notification: BRVNotification: Body:msg a, Action:play"),
              2);
    // Only the first match goes: a, b, a becomes b, a. Removing the last match would leave a, b,
    // and removing all of them would leave b alone.
    Manager::Cancel(named("a"));
    ASSERT_EQ(Manager::Notifications.size(), 2u);
    EXPECT_EQ(Manager::Notifications[0].Name, "b");
    EXPECT_EQ(Manager::Notifications[1].Name, "a");
    Manager::Cancel(named("missing")); // not registered: logged, nothing removed
    EXPECT_EQ(Manager::Notifications.size(), 2u);
    EXPECT_TRUE(h.logged("Cancel Notification: BRVNotification: Body:msg missing"));
    // Without the debug mode the manager keeps quiet.
    Manager::DebugMode = false;
    // The flag silences the log but not the work: the list still grows from two to three.
    Manager::Register(named("c"));
    EXPECT_EQ(testing_support::countLogged("Body:msg c"), 0);
    EXPECT_EQ(Manager::Notifications.size(), 3u);
}

TEST(NotifyManager, TheTestNotificationFiresInThirtySeconds) {
    testing_support::Harness h;
    eng::app::setDeviceClock([] { return std::chrono::time_point_cast<std::chrono::milliseconds>(kNoon); });
    // With the clock pinned, the fire date can be compared exactly: 12:00:00 plus 30 seconds is
    // 12:00:30.
    Manager::Test();
    ASSERT_EQ(Manager::Notifications.size(), 1u);
    const Notification& n = Manager::Notifications[0];
    EXPECT_EQ(n.Name, "TestNotification");
    EXPECT_EQ(n.Message, "I am a test notification");
    EXPECT_EQ(n.Action, "TEST");
    EXPECT_EQ(n.FireDate, kNoon + seconds(30));
    EXPECT_TRUE(n.ResolvedWithOpen);
}

TEST(NotifyManager, FixedAnswersOfThisEdition) {
    EXPECT_FALSE(Manager::NotificationExists(named("a")));
    EXPECT_FALSE(Manager::NotificationExistsWithKey("a"));
    // The count of new notifications is 1 even for a name that the calls above report as not
    // existing, so it says nothing about the list.
    EXPECT_EQ(Manager::GetNewNotificationCount(named("a")), 1);
    EXPECT_EQ(Manager::GetNewNotificationCount("a"), 1);
    EXPECT_EQ(Manager::GetUnresolvedNotificationCount("a"), 0);
}

TEST(NotifyManager, UserInfoContainsAnswersAndLogsTheComparison) {
    testing_support::Harness h;
    const Manager::Dictionary d{{"name", "reminder"}};
    EXPECT_TRUE(Manager::UserInfoContains(&d, "name", "reminder"));
    EXPECT_TRUE(h.logged("UserInfoContains[name]=reminder?... !Null = True, Contains? True, "
                         "V:reminder==UI[k]:reminder? True .Equals? True"));
    // The three refusals differ: the key is there with another value, the key is absent, and there
    // is no dictionary at all.
    EXPECT_FALSE(Manager::UserInfoContains(&d, "name", "other"));
    EXPECT_FALSE(Manager::UserInfoContains(&d, "action", "play"));
    EXPECT_FALSE(Manager::UserInfoContains(nullptr, "name", "reminder"));
    // Only the call with the null dictionary can write this line, since the other call with the
    // same key and value found a match.
    EXPECT_TRUE(h.logged("UserInfoContains[name]=reminder?... !Null = False, Contains? False"));
}

// The platform's message to the responder, as far as the analytics event.
TEST(NotifyManager, OpenedNotificationsReachAnalyticsUnlessTheyOptOut) {
    // Each row gives the incoming text, whether the notification is reported, the name analytics
    // should receive and a log text to look for, where an empty one means no check. In the third
    // row "a=b=c" splits into three pieces and is skipped while the name after it is kept; "junk"
    // has no usable pair, yet is still reported under the default name.
    const struct {
        const char* userInfo;
        bool reported;
        const char* name;
        const char* line;
    } cases[] = {
        {"name=reminder&action=play&resolved_with_open=0", true, "reminder",
         "LogNotification: BRVNotification: Body:UnknownMessage, Action:play"},
        {"name=reminder&disable_analytics=true", false, "", ""},
        {"a=b=c&name=lives_recovered", true, "lives_recovered",
         "Error parsing string, incorrect key value count 3, with string \"a=b=c\""},
        {"junk", true, "UnknownNotification",
         "LogNotification: BRVNotification: Body:UnknownMessage, Action:,"},
        {"name=one&name=two", true, "one", "repeated key name"},
        {"", false, "",
         "BRV.Notify.Manager:OnNotificationWasOpened - Error parsing userInfoDictionaryString: "},
    };
    for (const auto& c : cases) {
        testing_support::Harness h;
        // Start-up runs once per run, so without these resets the later cases would skip it and
        // the event count would carry over from the case before.
        Manager::ResetStatics(); // each case is a fresh run
        BRV::Notify::NotificationHub::ResetStatics();
        A::Manager::ResetStatics();
        Manager::Init();
        A::Manager::Init();
        Notification* opened = nullptr;
        // The pointer serves only to tell whether the handler ran and is not read through
        // afterwards. The handler refers to a local of this loop, so it must be removed before the
        // pass ends.
        const auto id = Manager::OnNotificationOpen.add(
            [&](BRV::Notify::INotification& n) { opened = dynamic_cast<Notification*>(&n); });
        eng::FindGameObject("BRVNotificationResponder")
            ->SendMessage("OnLocalNotification", std::string(c.userInfo));
        Manager::OnNotificationOpen.remove(id);
        // Opting out of analytics holds back the open event too: for that row the handler is not
        // called and no event is counted.
        EXPECT_EQ(opened != nullptr, c.reported) << c.userInfo;
        EXPECT_EQ(A::Manager::eventsLogged, c.reported ? 1 : 0) << c.userInfo;
        if (c.reported) {
            EXPECT_EQ(A::Manager::lastEventName, "Notification");
            EXPECT_EQ(A::Manager::lastSegmentation["name"], c.name) << c.userInfo;
        }
        if (*c.line) {
            EXPECT_TRUE(h.logged(c.line)) << c.userInfo << ": " << c.line;
        }
    }
}

TEST(NotifyManager, TheReminderOpensAsSpecified) {
    testing_support::Harness h;
    Notification* seen = nullptr;
    // Filled inside the handler, because the notification may be gone once the call returns; the
    // pointer is then only tested for null.
    Notification copy("", "", {}, "", "", true);
    const auto id = Manager::OnNotificationOpen.add([&](BRV::Notify::INotification& n) {
        seen = dynamic_cast<Notification*>(&n);
        if (seen) copy = *seen;
    });
    // Goes straight to the manager, without the responder and without start-up. The text has no
    // message, so the default is expected, and "0" must turn off a flag that is on by default.
    Manager::OnNotificationWasOpened(std::string("name=reminder&action=play&resolved_with_open=0"));
    Manager::OnNotificationOpen.remove(id);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(copy.Name, "reminder");
    EXPECT_EQ(copy.Message, "UnknownMessage");
    EXPECT_EQ(copy.Action, "play");
    EXPECT_FALSE(copy.ResolvedWithOpen);
    EXPECT_FALSE(copy.BadgeCount.has_value());
}
