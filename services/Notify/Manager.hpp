// Local notifications: set up once per run (this edition schedules none). Depends on: eng log,
// NotificationHub.
#pragma once

#include "framework/Notify/NotificationHub.hpp"

namespace BRV::Notify {

// OnNotificationOpen (inherited): a notification opened the app; the analytics logs each one.
class Manager : public NotificationHub {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        NotificationsEnabled = false;
        initialised = false;
    }

    // Once per run: logs "Notifications are disabled" while notifications are off.
    static void Init();
    static bool IsInitialised() { return initialised; }
    static inline bool NotificationsEnabled = false;

  private:
    static inline bool initialised = false;
};

} // namespace BRV::Notify
