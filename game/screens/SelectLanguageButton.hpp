// One flag button of the language modal: the language it stands for, its flag, its selection
// background and its shadow that goes while it is highlighted. Depends on: eng ui, BRVResources.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "eng/core.hpp"
#include "eng/ui.hpp"

class SelectLanguageButton : public eng::Behaviour {
  public:
    SelectLanguageButton() { setWantsUpdate(false); }
    eng::Ref<eng::ui::Image> languageIcon; // the flag
    eng::Ref<eng::ui::Button> uibutton;
    eng::Ref<eng::ui::Image> backgroundImage; // shown on the selected button
    eng::Ref<eng::ui::Shadow> shadow;

    // The localization package's code of the button's language.
    const std::string& Language() const { return language_; }
    // Sets the code and shows its flag (none for a language without one, or a missing picture).
    void Language(const std::string& code);
    // Shows the selection background exactly when select is true.
    void Select(bool select);
    // Bound in the template: the shadow shows exactly when the button is not highlighted.
    void OnHighlight(bool highlighted);

    // The package's language value of a code ("en-gb" and "EN_GB" are the same language).
    static std::string LanguageValue(const std::string& code);
    // The flag's resource name of a language ("" for a language without a flag).
    static std::string IconForLanguage(const std::string& code);

    const eng::MessageTable& messageTable() const override;

  private:
    std::string language_;
};
