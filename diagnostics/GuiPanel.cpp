/*
 * Ties the panel's drawing to a subscription held only between enable and disable.
 */
#include "diagnostics/GuiPanel.hpp"

#include "eng/ui.hpp"

void GuiPanel::OnEnable() {
    eng::Ref<GuiPanel> self(this);
    guiListener_ = eng::subscribe(eng::ui::devgui::guiPass(), [self] {
        if (GuiPanel* p = self.get()) p->OnGUI();
    });
}

void GuiPanel::OnDisable() { guiListener_ = {}; }
