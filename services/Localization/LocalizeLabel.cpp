/*
 * Fetches the text of a key and sheet, upper-cases it if asked, writes it into the UI text on the
 * same object and records the language shown. Start sets the first text and the language message
 * renews it. OnEnable compares the recorded language with the current one to see whether a change
 * was missed.
 */
#include "services/Localization/LocalizeLabel.hpp"

#include <cctype>

#include "eng/log.hpp"
#include "services/Localization/LocalizationLookup.hpp"

std::string LocalizeLabel::UpperCase(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            out[i] = static_cast<char>(std::toupper(c));
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00E0..U+00FE (but U+00F7, the division sign) are the lower case of U+00C0..U+00DE.
            const auto d = static_cast<unsigned char>(out[i + 1]);
            // The two cases lie 0x20 apart in the second byte: "é" is C3 A9, and A9 - 20 = 89
            // gives C3 89, "É".
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
            // Steps over the second byte, which belongs to this character whether or not it was
            // changed.
            ++i;
        }
    }
    return out;
}

std::string LocalizeLabel::GetLanguageText() {
    const std::string t = LocalizationLookup::Get(key, sheet);
    return autoCapitalise ? UpperCase(t) : t;
}

std::string LocalizeLabel::GetText() { return GetLanguageText(); }

eng::ui::Text* LocalizeLabel::Label() {
    // The search is repeated while the reference is empty, so a text component added later is
    // still found; the error is logged once per label.
    if (!_text.get()) _text = eng::Ref<eng::ui::Text>(gameObject().GetComponent<eng::ui::Text>());
    eng::ui::Text* t = _text.get();
    if (!t && !missingLogged_) {
        missingLogged_ = true;
        eng::log::error("LocalizeLabel: " + gameObject().name + " has no UI text to show " + key + " of " +
                        sheet);
    }
    return t;
}

void LocalizeLabel::UpdateText() {
    eng::ui::Text* t = Label();
    if (!t) return;
    t->text = GetText();
    shownLanguage_ = LocalizationLookup::CurrentLanguage();
    gameObject().SendMessage("OnTextUpdated", {}, eng::SendMessageOptions::DontRequireReceiver);
}

void LocalizeLabel::Start() {
    started_ = true;
    UpdateText();
}

void LocalizeLabel::OnEnable() {
    // Until Start has run, the key and sheet may still be unset, so enabling the label shows
    // nothing yet.
    if (started_ && shownLanguage_ != LocalizationLookup::CurrentLanguage()) UpdateText();
}

void LocalizeLabel::ChangedLanguage(const std::string&) { UpdateText(); }

const eng::MessageTable& LocalizeLabel::messageTable() const {
    static const eng::MessageTable table(
        eng::Behaviour::messageTable(),
        {
            {"ChangedLanguage", &LocalizeLabel::ChangedLanguage, std::string()},
        });
    return table;
}
