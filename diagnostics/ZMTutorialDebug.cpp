/*
 * Shows the tutorial manager's two fireball switches as text, read afresh in each GUI pass.
 */
#include "diagnostics/ZMTutorialDebug.hpp"

#include <fmt/format.h>

#include "eng/input.hpp"
#include "game/core/ZMTutorialManager.hpp"

eng::ui::Rect ZMTutorialDebug::LabelRect() {
    if (!_labelRect) {
        const auto w = static_cast<float>(eng::input::screenWidth());
        const auto h = static_cast<float>(eng::input::screenHeight());
        // On a 1280 by 720 screen this is (100, 700), 1180 wide and 20 high.
        _labelRect = eng::ui::Rect{100.0f, h - 20.0f, w - 100.0f, 20.0f};
    }
    return *_labelRect;
}

std::string ZMTutorialDebug::Text() {
    // Gives capitalised words, where fmt would print a bool as "true" or "false".
    const auto word = [](bool b) { return b ? "True" : "False"; };
    return fmt::format("Disabled: {0} -- Forced: {1}", word(ZMTutorialManager::DisableFireballSpawning()),
                       word(ZMTutorialManager::ForceFireballSpawn()));
}

void ZMTutorialDebug::OnGUI() { eng::ui::devgui::label(LabelRect(), Text()); }
