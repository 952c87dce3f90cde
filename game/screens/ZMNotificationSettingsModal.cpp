/*
 * Shows the notification prompt and records that it was shown. Present loads the scene, shows it,
 * gives the caller's callback to the instance and then stores the displayed flag.
 * ZMOutOfLivesModal reads that flag through HasBeenDisplayed to decide whether to bring the prompt
 * up.
 */
#include "game/screens/ZMNotificationSettingsModal.hpp"

#include "framework/BRVBasicData.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "services/Localization/ZMLocalizedScreenHelper.hpp"
#include "services/Share/BRViOSNativeCall.hpp"

bool ZMNotificationSettingsModal::HasBeenDisplayed() {
    return BRVBasicData::GetBool(kHasBeenDisplayed, false);
}

void ZMNotificationSettingsModal::SetHasBeenDisplayed(bool displayed) {
    BRVBasicData::SetBool(kHasBeenDisplayed, displayed);
    BRVBasicData::Save();
}

void ZMNotificationSettingsModal::Present(NotificationsEnabledCallback callback) {
    BRVScreen::Present<ZMNotificationSettingsModal>(kSceneName, [callback](BRVScreen* s) {
        // Without a screen the flag stays unset, so the prompt can still be offered another time.
        if (!s) return;
        s->Show(false);
        // A screen of another class is still shown and still sets the flag, but gets no callback.
        if (auto* modal = dynamic_cast<ZMNotificationSettingsModal*>(s)) modal->enabledCallback = callback;
        SetHasBeenDisplayed(true);
    });
}

void ZMNotificationSettingsModal::OnModalShow() { ZMLocalizedScreenHelper::UpdateLocalizedLabels(this); }

void ZMNotificationSettingsModal::OnModalHide() { enabledCallback = nullptr; }

void ZMNotificationSettingsModal::OnNotificationEnablePressed() {
    enablePressed = true;
    // The platform's permission question (the desktop has none to ask).
    BRViOSNativeCall::RegisterNotifications();
}

void ZMNotificationSettingsModal::OnApplicationPause(bool paused) {
    BRVModal::OnApplicationPause(paused);
    // A press is remembered through a trip to the background and forgotten on the return.
    if (!paused) enablePressed = false;
    didEnterBackground = paused;
}

const eng::MessageTable& ZMNotificationSettingsModal::messageTable() const {
    static const eng::MessageTable table(
        BRVModal::messageTable(),
        {
            {"OnNotificationEnablePressed", &ZMNotificationSettingsModal::OnNotificationEnablePressed},
            {"CheckReturnNotificationStatus", &ZMNotificationSettingsModal::CheckReturnNotificationStatus},
        });
    return table;
}
