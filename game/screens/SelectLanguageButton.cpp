/*
 * Turns a language code into a flag picture and switches the button's decorations. A code is first
 * normalised, then looked up in a fixed table, and the flag name found there completes a resource
 * path. Selection and highlight are independent of the language and of each other.
 */
#include "game/screens/SelectLanguageButton.hpp"

#include <array>
#include <cctype>
#include <utility>

#include "eng/render.hpp"
#include "framework/BRVResources.hpp"

namespace {
const std::string kFlagFolder = "Sprites/UI/Locale Flags/";

// Language value -> flag name.
const std::array<std::pair<const char*, const char*>, 11> kFlags = {{
    {"DE", "DE"},
    {"EN", "US"},
    {"EN_GB", "GB"},
    {"ES", "ES"},
    {"FR", "FR"},
    {"JA", "JA"},
    {"KO", "KO"},
    {"SV", "SV"},
    {"ZH", "ZH"},
    {"ZH_TW", "ZH_TW"},
    {"ZH_HK", "ZH_HK"},
}};
} // namespace

// Upper-cases the code and turns hyphens into underscores, so "en-gb" becomes "EN_GB", the form
// the table uses.
std::string SelectLanguageButton::LanguageValue(const std::string& code) {
    std::string v;
    v.reserve(code.size());
    // The unsigned type matters: std::toupper is undefined for negative values other than EOF.
    for (unsigned char c : code)
        v.push_back(c == '-' ? '_' : static_cast<char>(std::toupper(c)));
    return v;
}

// Exact match only, with no fall back to the base language: "en-gb" gives "GB", but "en-us"
// becomes "EN_US" and finds nothing.
std::string SelectLanguageButton::IconForLanguage(const std::string& code) {
    const std::string v = LanguageValue(code);
    for (const auto& [language, flag] : kFlags)
        if (v == language) return flag;
    return {};
}

void SelectLanguageButton::Language(const std::string& code) {
    language_ = code;
    eng::ui::Image* icon = languageIcon.get();
    // The code is already stored, so Language() answers correctly even without an icon.
    if (!icon) return;
    const std::string flag = IconForLanguage(code);
    icon->sprite = flag.empty() ? nullptr : BRVResources::Load<eng::render::Sprite>(kFlagFolder + flag);
}

void SelectLanguageButton::Select(bool select) {
    if (eng::ui::Image* b = backgroundImage.get()) b->setEnabled(select);
}

void SelectLanguageButton::OnHighlight(bool highlighted) {
    if (eng::ui::Shadow* s = shadow.get()) s->setEnabled(!highlighted);
}

const eng::MessageTable& SelectLanguageButton::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnHighlight", &SelectLanguageButton::OnHighlight, false},
                                         });
    return table;
}
