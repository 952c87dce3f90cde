// The notification manager's event that the layers below it hear: a notification opened the app (raised
// once per opening, for notifications that are reported). BRV::Notify::Manager inherits it, so
// `Manager::OnNotificationOpen` names the same event. Depends on: eng events, INotification.
#pragma once

#include "eng/events.hpp"
#include "framework/Notify/INotification.hpp"

namespace BRV::Notify {

class NotificationHub {
  public:
    // Puts the class's statics back to their start state (tests, between runs): no listeners.
    static void ResetStatics() { OnNotificationOpen.clear(); }

    // The notification that opened the app; valid for the duration of the raise only.
    static inline eng::Event<INotification&> OnNotificationOpen;
};

} // namespace BRV::Notify
