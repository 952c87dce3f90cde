// The notifications in the running game: the start-up makes the responder the platform addresses, the
// badge goes at start-up and on the menu, and an opened notification reaches the analytics event; the
// development scene holds the developer list.
#include <gtest/gtest.h>

#include <any>

#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "scenes/NotificationScenes.hpp"
#include "scenes/SceneTable.hpp"
#include "scenes/test_player.hpp"
#include "services/Notify/BRVNotificationGUI.hpp"
#include "services/Notify/Manager.hpp"
#include "services/Notify/ZMNotificationResponder.hpp"

namespace {
using BRV::Notify::Manager;
using test_player::Launch;
using test_player::Start;

// Sends notification strings to the responder in a launched game and judges the outcome by the
// log, the trace and the analytics manager's static fields. Each test makes its own Launch, and
// the one on the development scene skips the normal load. The helper here counts the log line of a
// notification with empty body, action and time, which is the form the tests take for a badge
// removal.
int badgeRemovals() {
    return testing_support::countLogged("Present Notification: BRVNotification: Body:, Action:, Time:");
}
} // namespace

TEST(NotificationScenes, TheStartUpAnswersThePlatformsMessageWithTheAnalyticsEvent) {
    Launch l;
    // Must hold before the counts below: the second badge removal comes with the menu's start, so
    // an earlier look would find fewer than two.
    ASSERT_TRUE(l.until([] { return ZMGameStateManager::IsMenu(); }, 10.0f)) << "the menu never came";
    EXPECT_TRUE(Manager::IsInitialised());
    EXPECT_EQ(testing_support::countLogged("Notifications are disabled"), 1);
    EXPECT_EQ(badgeRemovals(), 2) << "once at start-up, once when the menu starts";
    ASSERT_NE(eng::FindObjectOfType<ZMNotificationResponder>(), nullptr) << "placed in the entry scene, kept";

    // Found by object name and not by type, since the name is what the platform uses as the
    // address; renaming the object would break delivery even with the component in place.
    eng::GameObject* responder = eng::FindGameObject("BRVNotificationResponder");
    ASSERT_NE(responder, nullptr);
    // The counter is static and the launch may already have logged events, so the test measures
    // the difference.
    const int before = BRV::Analytics::Manager::eventsLogged;
    responder->SendMessage("OnLocalNotification",
                           std::string("name=reminder&action=play&resolved_with_open=0"));
    EXPECT_EQ(BRV::Analytics::Manager::eventsLogged, before + 1);
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, "Notification");
    // The searched text stops after the name pair, so the fields that follow it are left open.
    EXPECT_EQ(l.traced("analytics Notification {\"name\":\"reminder\""), 1);
    EXPECT_TRUE(l.h.logged("LogNotification: BRVNotification: Body:UnknownMessage, Action:play"));

    // A well-formed message that opts out of the report by its own key; the next one is empty and
    // has no pairs at all. The counter stays at before + 1, not + 3.
    responder->SendMessage("OnLocalNotification", std::string("name=reminder&disable_analytics=true"));
    responder->SendMessage("OnLocalNotification", std::string(""));
    EXPECT_EQ(BRV::Analytics::Manager::eventsLogged, before + 1) << "neither is reported";
    l.h.frames(3); // and the game goes on
    EXPECT_TRUE(ZMGameStateManager::IsMenu());
}

TEST(NotificationScenes, TheGamesOwnResponderLogsAndParsesTheUserInfo) {
    Launch l;
    // One frame is enough here, as the responder belongs to the entry scene and the menu is not
    // needed.
    l.h.frame();
    auto* r = eng::FindObjectOfType<ZMNotificationResponder>();
    ASSERT_NE(r, nullptr);
    // The text is cut at "&" and then at "=": the first piece gives a key and a value, while
    // "a=b=c" gives three parts, hence the count 3 in the error.
    r->gameObject().SendMessage("OnLocalNotification", std::string("name=rank_drop&a=b=c"));
    EXPECT_TRUE(l.h.logged("ParseUserInfo: name=rank_drop&a=b=c"));
    EXPECT_TRUE(l.h.logged("Error parsing string, incorrect key value count 3, with string \"a=b=c\""));
    r->gameObject().SendMessage("OnLocalNotification", std::string(""));
    EXPECT_TRUE(l.h.logged("Error parsing user info dictionary string: \"\""));
}

TEST(NotificationScenes, TheDevelopmentSceneHoldsTheDeveloperList) {
    // Without the normal load, the object found below can only come from the development scene.
    Launch l(Start{.load = false});
    EXPECT_TRUE(zumi::isDevelopmentScene(notification_scenes::kNotificationsTest));
    eng::scene::load(notification_scenes::kNotificationsTest);
    l.h.frame();
    eng::GameObject* go = eng::FindGameObject("BRVNotificationGUI");
    ASSERT_NE(go, nullptr);
    auto* gui = go->GetComponent<BRV::Notify::BRVNotificationGUI>();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->Buttons().front().caption, "Collapse");
}
