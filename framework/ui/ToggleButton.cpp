/*
 * Draws the state held by the ToggleButtonController on the same object and keeps no copy of it. A
 * click goes to the controller, and the sprite is redrawn only when that reports a change. Without
 * a controller the button reads as off and ignores clicks.
 */
#include "framework/ui/ToggleButton.hpp"

#include "framework/BRVResources.hpp"

void ToggleButton::Awake() {
    if (BRVScreenData::IsHD()) {
        if (onStateHD) onState = onStateHD;
        if (offStateHD) offState = offStateHD;
    }
    Refresh();
}

ToggleButtonController* ToggleButton::controller() {
    if (!controller_) controller_ = eng::Ref<ToggleButtonController>(GetComponent<ToggleButtonController>());
    return controller_.get();
}

bool ToggleButton::IsOn() {
    ToggleButtonController* c = controller();
    return c && c->IsOn();
}

// Writes straight to the controller without the CanValueChange question that a click asks. The
// sprite is not redrawn here; it follows at the next Refresh, for example from OnScreenShow.
void ToggleButton::IsOn(bool value) {
    if (ToggleButtonController* c = controller()) c->IsOn(value);
}

void ToggleButton::OnClick() {
    ToggleButtonController* c = controller();
    if (c && c->OnClick()) Refresh();
}

void ToggleButton::Refresh() {
    if (eng::ui::Image* i = Image()) i->sprite = IsOn() ? onState : offState;
}

const eng::MessageTable& ToggleButton::messageTable() const {
    // Built once on the first call, on top of the base widget's table.
    static const eng::MessageTable table(BVUIWidget::messageTable(),
                                         {
                                             {"OnScreenShow", &ToggleButton::OnScreenShow},
                                             {"OnClick", &ToggleButton::OnClick},
                                         });
    return table;
}
