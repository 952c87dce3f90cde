// The state behind a screen's two-state toggle button; subclasses bind it to stored settings or other
// sources. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class ToggleButton;

class ToggleButtonController : public eng::Behaviour {
  public:
    ToggleButtonController() { setWantsUpdate(false); }
    // The state (base: its own flag, false at creation).
    virtual bool IsOn() { return isOn_; }
    virtual void IsOn(bool value) { isOn_ = value; }
    // Whether the state may change to newValue (base: always).
    virtual bool CanValueChange(bool newValue) {
        (void)newValue;
        return true;
    }
    // Flips the state when allowed (then OnChange and true); else changes nothing and returns false.
    bool OnClick();
    // The toggle button on the same object (looked up on first use, cached).
    ToggleButton* toggleButton();

  protected:
    virtual void OnChange() {}

  private:
    bool isOn_ = false;
    eng::Ref<ToggleButton> toggleButton_;
};
