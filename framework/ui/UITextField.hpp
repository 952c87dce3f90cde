// Finds and caches the label on its object. Depends on: eng ui.
#pragma once

#include "eng/core.hpp"
#include "eng/ui.hpp"

class UITextField : public eng::Behaviour {
  public:
    UITextField() { setWantsUpdate(false); }
    // The text on this object (an error line when there is none).
    eng::ui::Text* Text();

  private:
    eng::Ref<eng::ui::Text> textField;
};
