// The prompt that offers to switch notifications on, in the scene "NotificationSettingsModal": its
// presentation stores for good that it was displayed (saved at once), it keeps the caller's callback
// while it shows and forgets it when it hides, and its enable button asks the platform for notification
// permission. It closes only through its close button. Depends on: BRVModal, BRVBasicData,
// ZMLocalizedScreenHelper, the notification prompt's stored flag.
#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "framework/ui/BRVModal.hpp"
#include "services/Notify/NotificationPromptFlag.hpp"

class ZMNotificationSettingsModal : public BRVModal {
  public:
    using NotificationsEnabledCallback = std::function<void()>;

    static constexpr const char* kSceneName = "NotificationSettingsModal";
    // The stored flag: true once the prompt has been presented.
    static constexpr const char* kHasBeenDisplayed = BRV::Notify::kNotificationModalDisplayed;

    bool enablePressed = false;
    bool didEnterBackground = false;
    NotificationsEnabledCallback enabledCallback; // the caller's; cleared when the prompt hides

    // Whether the prompt was ever presented (stored; false by default).
    static bool HasBeenDisplayed();
    // Stores the flag and saves the store at once.
    static void SetHasBeenDisplayed(bool displayed);

    // Loads the prompt's scene on first use and shows it with its slide; a prompt of this class keeps
    // `callback`. Every presentation sets the stored flag.
    static void Present(NotificationsEnabledCallback callback);
    // Bound to the enable button: remembers the press and asks the platform for permission.
    void OnNotificationEnablePressed();
    // Does nothing.
    void CheckReturnNotificationStatus() {}

    void OnApplicationPause(bool paused) override;
    const eng::MessageTable& messageTable() const override;

  protected:
    void OnModalShow() override;
    void OnModalHide() override;
};
