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

bool ToggleButton::onMessage(std::string_view op, const std::any& arg) {
    if (op == "OnScreenShow") {
        OnScreenShow();
        return true;
    }
    if (op == "OnClick") {
        OnClick();
        return true;
    }
    return BVUIWidget::onMessage(op, arg);
}
