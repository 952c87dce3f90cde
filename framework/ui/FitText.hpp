// Widens (or narrows) a parent panel by half the change of its text's preferred width since creation.
// Depends on: eng ui.
#pragma once

#include <any>

#include "eng/core.hpp"
#include "eng/ui.hpp"

class FitText : public eng::Behaviour {
  public:
    FitText() { setWantsUpdate(false); }
    eng::Ref<eng::ui::RectTransform> parent; // the panel to widen
    bool expand = true;
    bool shrink = false;
    bool leftAlign = false;
    float initialWidth = -1.0f;

    void Awake() override;
    const eng::MessageTable& messageTable() const override;

  private:
    void OnTextUpdated();
};
