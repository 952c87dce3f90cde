/*
 * Refreshes the toggle's button when a login-state message arrives; the state itself is ignored,
 * because the toggle reads off either way.
 */
#include "services/FBook/ZMFacebookConnectToggleButtonController.hpp"

#include "framework/ui/ToggleButton.hpp"

void ZMFacebookConnectToggleButtonController::OnLoginStateChange(bool loggedIn) {
    (void)loggedIn;
    // Without a button there is nothing to refresh.
    if (ToggleButton* b = toggleButton()) b->OnScreenShow();
}

const eng::MessageTable& ZMFacebookConnectToggleButtonController::messageTable() const {
    static const eng::MessageTable table(
        ToggleButtonController::messageTable(),
        {{"OnLoginStateChange", &ZMFacebookConnectToggleButtonController::OnLoginStateChange, false}});
    return table;
}
