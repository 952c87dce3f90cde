// The game's own receiver of the platform's message that a notification opened the app: a surviving
// single instance in the scene the game starts with. It logs and parses the user-info text and hands the
// pairs to ZMNotification.OnNotification. Depends on: eng core, PersistentInstance, Util, ZMNotification.
#pragma once

#include <string>

#include "framework/PersistentInstance.hpp"

class ZMNotificationResponder : public PersistentInstance<ZMNotificationResponder> {
  public:
    // The platform's message with the user-info text ("name=reminder&action=play").
    void OnLocalNotification(std::string userInfo);

    const eng::MessageTable& messageTable() const override;
};
