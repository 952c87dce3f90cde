/*
 * Draws a button per language code and applies a press after the list is drawn.
 */
#include "diagnostics/LanguageSetter.hpp"

#include <string>
#include <vector>

#include "services/Localization/LocalizationLookup.hpp"

eng::ui::Rect LanguageSetter::ButtonRect(int i) {
    const float row = kRowSpace + kButtonHeight;
    // Rows step by 44, so row 2 starts at 20 + 88 = 108.
    return {0.0f, kRowSpace + row * static_cast<float>(i), kButtonWidth, kButtonHeight};
}

void LanguageSetter::OnGUI() {
    namespace gui = eng::ui::devgui;
    scrollView = gui::beginScrollView(ViewRect(), scrollView);
    const std::vector<std::string> codes = LocalizationLookup::LanguageCodes();
    // Remembered until endScrollView, so the view is closed before the language switches.
    std::string pressed;
    for (int i = 0; i < static_cast<int>(codes.size()); ++i)
        if (gui::button(ButtonRect(i), codes[static_cast<std::size_t>(i)]))
            pressed = codes[static_cast<std::size_t>(i)];
    gui::endScrollView();
    if (!pressed.empty()) LocalizationLookup::SwitchLanguage(pressed);
}
