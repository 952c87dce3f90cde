// The object the platform addresses when a notification opens the app: a surviving single instance
// named "BRVNotificationResponder" that takes the message "OnLocalNotification" with the user-info text
// and hands it to the notification manager. Depends on: eng core, PersistentInstance, Manager.
#pragma once

#include <string>

#include "framework/PersistentInstance.hpp"

namespace BRV::Notify {

class BRVNotificationResponder : public PersistentInstance<BRVNotificationResponder> {
  public:
    // The object name the platform sends its message to.
    static inline const std::string kObjectName = "BRVNotificationResponder";

    // The platform's message: a notification with this user info opened the app.
    void OnLocalNotification(std::string userInfo);

    const eng::MessageTable& messageTable() const override;

  protected:
    void Setup() override;
};

} // namespace BRV::Notify
