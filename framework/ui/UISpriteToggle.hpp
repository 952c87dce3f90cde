// Shows an on or off graphic for a toggle and writes "On" or "Off" after a label. Depends on: eng ui.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "eng/ui.hpp"

class UISpriteToggle : public eng::Behaviour {
  public:
    UISpriteToggle() { setWantsUpdate(false); }
    eng::Ref<eng::ui::Graphic> onState, offState;
    eng::Ref<eng::ui::Text> label;
    bool appendLabelWithState = true;
    std::string initialLabelText;

    // Bound to the toggle's change event: shows the graphic and label of its state.
    void OnValueChanged();
    void Awake() override;

  private:
    eng::ui::Toggle* attached();
    eng::Ref<eng::ui::Toggle> attachedToggle;
};
