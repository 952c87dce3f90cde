/*
 * Builds a button for each language code and keeps the mark on the one in use. Start makes the
 * buttons and marks the current one; a press carries its list index to SelectLanguage, which
 * switches the language and then moves the mark. The mark follows the current language of
 * LocalizationLookup, not the press itself, so the switch has to come before the recolouring.
 */
#include "game/screens/ZMSelectLanguageModal.hpp"

#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "services/Localization/LocalizationLookup.hpp"

namespace {
// Both sides go through LanguageValue, so codes are compared by the value it gives them, not by
// their spelling.
bool isCurrent(const std::string& code) {
    return SelectLanguageButton::LanguageValue(code) ==
           SelectLanguageButton::LanguageValue(LocalizationLookup::CurrentLanguage());
}
} // namespace

void ZMSelectLanguageModal::Present() {
    BRVScreen::Present<ZMSelectLanguageModal>("SelectLanguageModal", [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}

void ZMSelectLanguageModal::Start() {
    const std::vector<std::string> codes = LocalizationLookup::LanguageCodes();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        eng::log::info(codes[i]);
        SelectLanguageButton* b = MakeButton(static_cast<int>(i), codes[i]);
        if (b && isCurrent(codes[i])) SetSelectedButton(b);
    }
}

SelectLanguageButton* ZMSelectLanguageModal::MakeButton(int index, const std::string& code) {
    eng::GameObject* go = eng::resources::instantiate(languageButtonTemplate);
    SelectLanguageButton* b = go ? go->GetComponent<SelectLanguageButton>() : nullptr;
    // Covers both a template that gives no object and one without the component. The useless
    // object is destroyed, and Start goes on with the next code.
    if (!b) {
        eng::log::error("ZMSelectLanguageModal: the language button template '" + languageButtonTemplate +
                        "' gives no SelectLanguageButton");
        if (go) eng::Destroy(go);
        return nullptr;
    }
    go->name = ButtonName(code);
    b->Language(code);
    go->transform().SetParent(gridTransform.get(), false);
    go->transform().localScale = glm::vec3(1.0f);
    if (eng::ui::Button* button = b->uibutton.get()) {
        eng::Ref<ZMSelectLanguageModal> self(this);
        eng::Ref<SelectLanguageButton> pressed(b);
        // Both references are resolved at press time. The index is right only while LanguageCodes
        // keeps the order it had in Start.
        button->onClick.add([self, pressed, index] {
            if (ZMSelectLanguageModal* m = self.get()) m->SelectLanguage(index, pressed.get());
        });
    }
    return b;
}

void ZMSelectLanguageModal::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, eng::resources::hasTemplate(languageButtonTemplate),
            "ZMSelectLanguageModal::languageButtonTemplate");
    Require(out, static_cast<bool>(gridTransform), "ZMSelectLanguageModal::gridTransform");
}

void ZMSelectLanguageModal::SelectLanguage(int languageIndex, SelectLanguageButton* pressedButton) {
    const std::vector<std::string> codes = LocalizationLookup::LanguageCodes();
    // The list is fetched afresh, so the index is checked against it: with 8 languages 0 to 7
    // pass, while -1 or 8 is logged and changes nothing.
    if (languageIndex < 0 || languageIndex >= static_cast<int>(codes.size())) {
        eng::log::error("ZMSelectLanguageModal: no language at index " + std::to_string(languageIndex) +
                        " of " + std::to_string(codes.size()));
        return;
    }
    LocalizationLookup::SwitchLanguage(codes[static_cast<std::size_t>(languageIndex)]);
    SetSelectedButton(pressedButton);
}

void ZMSelectLanguageModal::SetSelectedButton(SelectLanguageButton* button) {
    // The previous button is recoloured by asking whether its language is still current, so after
    // a switch it loses the mark. A null button just empties the selection.
    if (SelectLanguageButton* previous = selectedButton.get()) ReloadButtonColor(previous);
    selectedButton = eng::Ref<SelectLanguageButton>(button);
    ReloadButtonColor(button);
}

void ZMSelectLanguageModal::ReloadButtonColor(SelectLanguageButton* button) {
    if (button) button->Select(isCurrent(button->Language()));
}
