// The language picker: in every GUI pass a scroll view 100 across and 220 high with a button for each
// language the localization package offers; a press makes that language current.
// Depends on: GuiPanel, eng ui (developer GUI), LocalizationLookup.
#pragma once

#include <glm/glm.hpp>

#include "diagnostics/GuiPanel.hpp"
#include "eng/ui.hpp"

class LanguageSetter : public GuiPanel {
  public:
    glm::vec2 scrollView{0.0f}; // the scroll position

    static constexpr float kRowSpace = 20.0f;
    static constexpr float kButtonWidth = 60.0f;
    static constexpr float kButtonHeight = 24.0f;
    // The view, from the top left of the screen.
    static eng::ui::Rect ViewRect() { return {0.0f, 0.0f, 100.0f, 220.0f}; }
    // The button of row i in the view's content.
    static eng::ui::Rect ButtonRect(int i);

  protected:
    void OnGUI() override;
};
