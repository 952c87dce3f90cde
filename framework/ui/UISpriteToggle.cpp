/*
 * Mirrors a toggle's state in two graphics, of which one is enabled at a time, and in a label.
 * Awake runs the change handler once so that the first display is right.
 */
#include "framework/ui/UISpriteToggle.hpp"

eng::ui::Toggle* UISpriteToggle::attached() {
    if (!attachedToggle) attachedToggle = eng::Ref<eng::ui::Toggle>(GetComponent<eng::ui::Toggle>());
    return attachedToggle.get();
}

void UISpriteToggle::Awake() {
    // Must be saved before OnValueChanged, which overwrites the label.
    if (eng::ui::Text* t = label.get()) initialLabelText = t->text;
    OnValueChanged();
}

void UISpriteToggle::OnValueChanged() {
    eng::ui::Toggle* toggle = attached();
    if (!toggle) return;
    const bool on = toggle->isOn();
    if (eng::ui::Graphic* g = onState.get()) g->setEnabled(on);
    if (eng::ui::Graphic* g = offState.get()) g->setEnabled(!on);
    if (appendLabelWithState)
        if (eng::ui::Text* t = label.get()) t->text = initialLabelText + " " + (on ? "On" : "Off");
}
