/*
 * Draws the mask manager's debug string in a rectangle worked out on first use, so a later change
 * of screen size does not move it.
 */
#include "diagnostics/ZMMaskDebug.hpp"

#include "eng/input.hpp"
#include "game/world/ZMMaskManager.hpp"

eng::ui::Rect ZMMaskDebug::LabelRect() {
    if (!_labelRect) {
        const auto w = static_cast<float>(eng::input::screenWidth());
        const auto h = static_cast<float>(eng::input::screenHeight());
        _labelRect = eng::ui::Rect{60.0f, h - 20.0f, w - 60.0f, 20.0f};
    }
    return *_labelRect;
}

void ZMMaskDebug::OnGUI() { eng::ui::devgui::label(LabelRect(), ZMMaskManager::DebugString()); }
