// Logs the application's focus, pause and quit as they come; its notification operations do nothing.
// Depends on: eng core, log.
#pragma once

#include "eng/core.hpp"

class NotificationTest : public eng::Behaviour {
  public:
    NotificationTest() { setWantsUpdate(false); }
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    void TestNotification() {}
    void RegisterNotification() {}
    void ClearActiveNotifications() {}
    void DumpNotifications() {}
};
