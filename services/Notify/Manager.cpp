/*
 * Keeps the registered notifications in static state and passes register, present and cancel
 * requests to device hooks that do nothing here. In the other direction, a user-info text is
 * parsed into a dictionary, built into a Notification and raised as OnNotificationOpen, each
 * overload calling the next. Init belongs before the first Register, because it empties the list.
 */
#include "services/Notify/Manager.hpp"

#include <algorithm>
#include <any>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "services/Lives/ZMLifeManager.hpp"
#include "services/Notify/BRVNotificationResponder.hpp"
#include "services/Notify/Util.hpp"
#include "services/Share/BRViOSNativeCall.hpp"

namespace BRV::Notify {

namespace {
// The device's side. This edition hands nothing to a device: each is empty, and an implementation for a
// device that allows notifications fills them behind the manager's operations.
void ScheduleOnDevice(const Notification&) {}
void PresentOnDevice(const Notification&) {}
void CancelOnDevice(const std::string&) {}

const char* yesNo(bool b) { return b ? "True" : "False"; }
} // namespace

void Manager::ResetStatics() {
    DebugMode = true;
    Initialised = false;
    Notifications.clear();
    notificationResponder.reset();
    notificationGUI.reset();
}

Manager::DateTime Manager::Now() { return ZMLifeManager::Now(); }

void Manager::debugLog(const std::string& line) {
    // Callers build the line before the call, so its text is put together even when DebugMode is
    // off.
    if (DebugMode) eng::log::info(line);
}

void Manager::Init() {
    if (Initialised) return;
    // A responder that is already referenced is kept; otherwise LazyInstance supplies one.
    if (!notificationResponder)
        notificationResponder = eng::Ref<BRVNotificationResponder>(BRVNotificationResponder::LazyInstance());
    Notifications.clear();
    RemoveNotificationBadge(false);
    Initialised = true;
    // The answer decides only about this log line. Register does not ask for permission, so it
    // lists notifications and calls the hook either way.
    if (!NotificationsEnabled()) eng::log::info("Notifications are disabled");
}

bool Manager::NotificationsEnabled() { return BRViOSNativeCall::AreLocalNotificationsEnabled(); }

void Manager::Register(const Notification& notification) {
    debugLog("Register Notification: " + notification.ToString());
    Notifications.push_back(notification);
    ScheduleOnDevice(notification);
}

void Manager::PresentNow(const Notification& notification) {
    debugLog("Present Notification: " + notification.ToString());
    PresentOnDevice(notification);
}

void Manager::Cancel(const Notification& notification) {
    debugLog("Cancel Notification: " + notification.ToString());
    // One equal entry goes per call, so a notification registered twice is still listed once
    // afterwards. The key is cancelled below even when the list held no match.
    if (auto it = std::find(Notifications.begin(), Notifications.end(), notification);
        it != Notifications.end())
        Notifications.erase(it);
    Cancel(notification.Name);
}

void Manager::Cancel(const std::string& key) { CancelOnDevice(key); }

void Manager::RemoveNotificationBadge(bool /*forceRemove*/) {
    if (eng::app::isDevelopment()) return;
    // A silent notification that sets the badge to nothing; it is never reported.
    PresentNow(Notification("RemoveBadge", "", Now(), "", "", true, false, false, false, false, true, -1));
}

void Manager::OnNotificationWasOpened(const std::string& userInfo) {
    Dictionary d;
    // The text is parsed into a local dictionary, and a failed parse ends here, so no event is
    // raised for it.
    if (!Util::TryParseUserInfoString(userInfo, d)) {
        eng::log::error(
            "BRV.Notify.Manager:OnNotificationWasOpened - Error parsing userInfoDictionaryString: " +
            userInfo);
        return;
    }
    OnNotificationWasOpened(d);
}

void Manager::OnNotificationWasOpened(const Dictionary& userInfo) {
    // The last overload takes a non-const reference, which a temporary cannot bind to, so the
    // notification needs a name.
    Notification n(userInfo);
    OnNotificationWasOpened(n);
}

void Manager::OnNotificationWasOpened(Notification& notification) {
    // The flag holds back the event itself, so no listener hears of such a notification, whatever
    // it would have done with it.
    if (notification.DisableAnalytics) return;
    OnNotificationOpen.raise(notification);
}

bool Manager::NotificationExists(const Notification&) { return false; }
bool Manager::NotificationExistsWithKey(const std::string&) { return false; }
int Manager::GetNewNotificationCount(const Notification&) { return 1; }
int Manager::GetNewNotificationCount(const std::string&) { return 1; }
int Manager::GetUnresolvedNotificationCount(const std::string&) { return 0; }
void Manager::LoadScheduledNotifications() {}

bool Manager::UserInfoContains(const Dictionary* userInfo, const std::string& key, const std::string& value) {
    const bool present = userInfo != nullptr;
    // Without a dictionary, `it` is only a placeholder that must be neither compared nor read,
    // which is why hasKey tests `present` first.
    const auto it = present ? userInfo->find(key) : Dictionary::const_iterator{};
    const bool hasKey = present && it != userInfo->end();
    // Stays empty for a missing key so that the log line has something to print. The hasKey test
    // keeps that from counting as a match when `value` is empty too.
    const std::string stored = hasKey ? it->second : std::string();
    // Texts are values here: the same object and equal contents are one question.
    const bool same = hasKey && stored == value;
    eng::log::info(
        fmt::format("UserInfoContains[{0}]={1}?... !Null = {2}, Contains? {3}, V:{4}==UI[k]:{5}? {6} "
                    ".Equals? {7}",
                    key, value, yesNo(present), yesNo(hasKey), value, stored, yesNo(same), yesNo(same)));
    return present && hasKey && stored == value;
}

void Manager::Test() {
    Register(Notification("TestNotification", "I am a test notification", Now() + std::chrono::seconds(30),
                          "TEST", "", true));
}

} // namespace BRV::Notify
