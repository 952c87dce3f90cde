/*
 * Flips a two-state value on a click and lets subclasses refuse the flip or react to it.
 */
#include "framework/ui/ToggleButtonController.hpp"

#include "framework/ui/ToggleButton.hpp"

bool ToggleButtonController::OnClick() {
    const bool next = !IsOn();
    if (!CanValueChange(next)) return false;
    // Stored before OnChange runs, so that an override which reads IsOn there sees the new state.
    IsOn(next);
    OnChange();
    return true;
}

ToggleButton* ToggleButtonController::toggleButton() {
    if (!toggleButton_) toggleButton_ = eng::Ref<ToggleButton>(GetComponent<ToggleButton>());
    return toggleButton_.get();
}
