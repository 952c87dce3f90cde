/*
 * Writes a stored integer into a label. Awake keeps the label's text as a template and registers
 * for changes of the key; Start and each reported change then run UpdateValue. That formats the
 * number, fills the template and sends OnTextUpdated, which lets a UITextFitter on the same object
 * rescale.
 */
#include "framework/ui/UIBasicData.hpp"

#include <algorithm>
#include <cctype>

#include "eng/log.hpp"
#include "framework/BRVNumber.hpp"

namespace {
const std::string kMarker = "@{value}";

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string replaceAll(std::string s, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that holds the searched text
    // itself can't cause an endless loop.
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}
} // namespace

eng::ui::Text* UIBasicData::Label() {
    if (!label) label = eng::Ref<eng::ui::Text>(GetComponent<eng::ui::Text>());
    return label.get();
}

void UIBasicData::Awake() {
    // Has to happen before the first UpdateValue, which overwrites the label and with it the
    // template.
    if (eng::ui::Text* t = Label()) initialText = t->text;
    if (autoUpdate) BRVBasicData::RegisterDataResponder(this);
}

void UIBasicData::OnDestroy() {
    // autoUpdate must still have the value it had in Awake, so that registering and unregistering
    // stay paired.
    if (autoUpdate) BRVBasicData::UnregisterDataResponder(this);
}

std::string UIBasicData::GetValueAsString() {
    const int value = BRVBasicData::GetInt(dataField);
    return formatNumber ? BRVNumber::FormattedNumberString(value) : std::to_string(value);
}

void UIBasicData::UpdateValue() {
    if (dataField.empty()) return;
    const std::string value = GetValueAsString();
    eng::ui::Text* t = Label();
    if (!t) {
        eng::log::error("UIBasicData: no UI text on " + gameObject().name);
        return;
    }
    // Works from initialText and not from the text on show, so the marker is still there for the
    // next update. With formatNumber off, "Coins: @{value}" and 1500 give "Coins: 1500"; a
    // template without the marker gives just "1500".
    t->text = lower(initialText).find(kMarker) != std::string::npos ? replaceAll(initialText, kMarker, value)
                                                                    : value;
    gameObject().SendMessage("OnTextUpdated", {}, eng::SendMessageOptions::DontRequireReceiver);
}

void UIBasicData::UpdateAllValues() {
    for (UIBasicData* d : eng::FindObjectsOfType<UIBasicData>())
        d->UpdateValue();
}
