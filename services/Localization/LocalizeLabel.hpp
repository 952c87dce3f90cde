// A UI text label that shows the text of a key and sheet in the current language, upper-cased on
// request, and shows it anew when the language changes ("ChangedLanguage"). Its first text is set when
// it starts, so a scene builder may set the key and sheet after adding it. A label that was switched off
// while the language changed (a hidden screen's) hears nothing then, so it catches up when it comes back.
// Depends on: eng core and ui, LocalizationLookup.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "eng/ui.hpp"

class LocalizeLabel : public eng::Behaviour {
  public:
    LocalizeLabel() { setWantsUpdate(false); }
    std::string key;
    std::string sheet;
    bool autoCapitalise = true;

    // The key's text in the sheet, upper-cased when autoCapitalise is set.
    std::string GetLanguageText();
    // The text to show; a derived label may supply another.
    virtual std::string GetText();
    // Shows GetText() and tells the object's components "OnTextUpdated".
    void UpdateText();

    void Start() override;
    // Back on after the language changed while it was off: shows the current language's text.
    void OnEnable() override;
    const eng::MessageTable& messageTable() const override;

    // Upper case of UTF-8 text: ASCII and the accented Latin letters; other characters stay.
    static std::string UpperCase(const std::string& text);

  private:
    void ChangedLanguage(const std::string& code);
    eng::ui::Text* Label();
    eng::Ref<eng::ui::Text> _text;
    bool missingLogged_ = false;
    bool started_ = false;
    std::string shownLanguage_; // the language of the text shown
};
