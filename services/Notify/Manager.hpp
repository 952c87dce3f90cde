// Local notifications: the run's registered notifications, the badge, and the platform's message that
// a notification opened the app, turned back into a notification and reported. This edition hands
// nothing to a device: the device hooks are empty, notifications count as not allowed, and the list of
// registered notifications lives in memory only. Depends on: eng core, events and log, NotificationHub,
// Notification, BRViOSNativeCall.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "framework/Notify/NotificationHub.hpp"
#include "services/Notify/Notification.hpp"

namespace BRV::Notify {

class BRVNotificationResponder;
class BRVNotificationGUI;

// OnNotificationOpen (inherited): a notification opened the app; the analytics logs each one.
class Manager : public NotificationHub {
  public:
    using DateTime = Notification::DateTime;
    using Dictionary = Notification::Dictionary;

    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();

    // Once per run: the responder the platform addresses, an empty list, the badge removed, and
    // "Notifications are disabled" while notifications are not allowed. Later calls return at once.
    static void Init();
    static bool IsInitialised() { return Initialised; }
    // The device's permission answer (always false in this edition).
    static bool NotificationsEnabled();

    // Logs it, keeps it in Notifications (twice when registered twice) and hands it to the device hook.
    static void Register(const Notification& notification);
    // Logs it and hands it to the device's present-now hook.
    static void PresentNow(const Notification& notification);
    // Logs it, removes its first entry from Notifications, then cancels its key.
    static void Cancel(const Notification& notification);
    // Cancels the device's notifications of a key.
    static void Cancel(const std::string& key);
    // Outside the development environment, presents a silent notification that clears the badge.
    static void RemoveNotificationBadge(bool forceRemove);

    // The platform's user-info text of the notification that opened the app ("name=reminder&action=play").
    // An empty text is logged and ignored; malformed pairs are logged and skipped.
    static void OnNotificationWasOpened(const std::string& userInfo);
    static void OnNotificationWasOpened(const Dictionary& userInfo);
    // Raises OnNotificationOpen unless the notification disables analytics.
    static void OnNotificationWasOpened(Notification& notification);

    // Fixed answers in this edition (the device keeps no scheduled notifications).
    static bool NotificationExists(const Notification& notification);
    static bool NotificationExistsWithKey(const std::string& key);
    static int GetNewNotificationCount(const Notification& notification);
    static int GetNewNotificationCount(const std::string& key);
    static int GetUnresolvedNotificationCount(const std::string& ignoreKey);
    static void LoadScheduledNotifications();

    // Logs the comparison and answers whether the dictionary exists, holds the key and that value.
    static bool UserInfoContains(const Dictionary* userInfo, const std::string& key,
                                 const std::string& value);

    // Registers "TestNotification", firing 30 s from now.
    static void Test();

    // Now, on the clock the lives read (ZMLifeManager::Now, the device clock), so a notification's fire
    // date and the lives' recharge agree.
    static DateTime Now();

    static inline bool DebugMode = true;
    static inline bool Initialised = false;
    // The notifications registered during this run, in order of registration.
    static inline std::vector<Notification> Notifications;
    static inline eng::Ref<BRVNotificationResponder> notificationResponder;
    // Nothing creates one in this edition (the development scene places one).
    static inline eng::Ref<BRVNotificationGUI> notificationGUI;

  private:
    static void debugLog(const std::string& line);
};

} // namespace BRV::Notify
