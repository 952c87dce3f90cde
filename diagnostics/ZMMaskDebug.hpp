// A developer label along the bottom of the screen with the mask manager's state, drawn in every GUI
// pass. Depends on: GuiPanel, eng input and ui, ZMMaskManager.
#pragma once

#include <optional>

#include "diagnostics/GuiPanel.hpp"
#include "eng/ui.hpp"

class ZMMaskDebug : public GuiPanel {
  public:
    // (60, screen height - 20), the screen's width less 60 across, 20 high; computed once.
    eng::ui::Rect LabelRect();

  protected:
    void OnGUI() override;

  private:
    std::optional<eng::ui::Rect> _labelRect;
};
