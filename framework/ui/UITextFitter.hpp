// Scales a label down so that its text fits its width at creation. Depends on: eng ui.
#pragma once

#include <any>

#include "eng/core.hpp"
#include "eng/ui.hpp"

class UITextFitter : public eng::Behaviour {
  public:
    UITextFitter() { setWantsUpdate(false); }
    float maxWidth = 0.0f;
    eng::Ref<eng::ui::Text> textLabel;

    void Awake() override;
    const eng::MessageTable& messageTable() const override;

  private:
    void OnTextUpdated();
};
