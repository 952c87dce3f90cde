// A developer label along the bottom of the screen with the tutorial's two fireball switches, drawn in
// every GUI pass. Depends on: GuiPanel, eng input and ui, ZMTutorialManager.
#pragma once

#include <optional>
#include <string>

#include "diagnostics/GuiPanel.hpp"
#include "eng/ui.hpp"

class ZMTutorialDebug : public GuiPanel {
  public:
    // (100, screen height - 20), the screen's width less 100 across, 20 high; computed once.
    eng::ui::Rect LabelRect();
    // "Disabled: True -- Forced: False".
    static std::string Text();

  protected:
    void OnGUI() override;

  private:
    std::optional<eng::ui::Rect> _labelRect;
};
