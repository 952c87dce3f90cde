// A two-state button: shows its on or off sprite by its controller's state, at creation, after a change
// and whenever its screen shows. Depends on: BVUIWidget, ToggleButtonController.
#pragma once

#include <any>
#include <memory>

#include "framework/ui/BVUIWidget.hpp"
#include "framework/ui/ToggleButtonController.hpp"

class ToggleButton : public BRV::UI::BVUIWidget {
  public:
    std::shared_ptr<eng::render::Sprite> onState, offState, onStateHD, offStateHD;

    // Bound to the button's click: asks the controller and shows the new state when it changed.
    void OnClick();
    // Reached by the screen's "OnScreenShow": shows the current state.
    void OnScreenShow() { Refresh(); }
    bool IsOn();
    void IsOn(bool value);
    // The controller on the same object (looked up on first use, cached).
    ToggleButtonController* controller();

    // On a high-definition screen the high-definition sprites (when set) take the place of the others;
    // then the current state shows.
    void Awake() override;
    const eng::MessageTable& messageTable() const override;

  private:
    void Refresh();
    eng::Ref<ToggleButtonController> controller_;
};
