// The settings' social connect toggle: there is no social network to connect to in this edition, so it
// always reads off and refuses every change. Depends on: ToggleButtonController.
#pragma once

#include "framework/ui/ToggleButtonController.hpp"

class ZMFacebookConnectToggleButtonController : public ToggleButtonController {
  public:
    // Always off; setting it does nothing.
    bool IsOn() override { return false; }
    void IsOn(bool value) override { (void)value; }
    // No press changes it.
    bool CanValueChange(bool newValue) override {
        (void)newValue;
        return false;
    }
    // Shows its button's picture again (the button's screen-show refresh).
    void OnLoginStateChange(bool loggedIn);
    const eng::MessageTable& messageTable() const override;
};
