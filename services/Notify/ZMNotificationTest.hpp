// The developer's notification test buttons: the object survives scene loads; the buttons' operations
// and the reaction to the app's pause do nothing in this edition. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class ZMNotificationTest : public eng::Behaviour {
  public:
    void Start() override { eng::DontDestroyOnLoad(&gameObject()); }

    void SendBasicNotification() {}
    void SendRankDropNotification() {}
    void RemoveNotificationBadge() {}
    void TestFBFormat() {}
    void OnApplicationPause(bool) override {}

    const eng::MessageTable& messageTable() const override {
        static const eng::MessageTable table(
            eng::Behaviour::messageTable(),
            {{"SendBasicNotification", &ZMNotificationTest::SendBasicNotification},
             {"SendRankDropNotification", &ZMNotificationTest::SendRankDropNotification},
             {"RemoveNotificationBadge", &ZMNotificationTest::RemoveNotificationBadge},
             {"TestFBFormat", &ZMNotificationTest::TestFBFormat}});
        return table;
    }
};
