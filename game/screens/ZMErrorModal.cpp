#include "game/screens/ZMErrorModal.hpp"

#include "framework/ui/BRVScreenLoader.hpp"
#include "services/Localization/LocalizeLabel.hpp"
#include "services/Localization/ZMLocalizedScreenHelper.hpp"

void ZMErrorModal::Present(const char* errorMessage) { PresentMessage(errorMessage ? errorMessage : ""); }

void ZMErrorModal::Present(const std::string& errorMessage) { PresentMessage(errorMessage); }

void ZMErrorModal::PresentMessage(std::string errorMessage) {
    BRVScreen::Present<ZMErrorModal>(kSceneName, [errorMessage](BRVScreen* s) {
        if (!s) return;
        s->Show(false);
        ZMLocalizedScreenHelper::UpdateLocalizedLabels(s);
        if (auto* modal = dynamic_cast<ZMErrorModal*>(s)) modal->ShowMessage(errorMessage);
    });
}

void ZMErrorModal::ShowMessage(const std::string& errorMessage) {
    eng::ui::Text* label = errorLabel.get();
    if (!label) return;
    // The label's own localizer would put its text back over the caller's message (at its first start
    // or a language change): it is off while a message shows and back on, refreshed, without one.
    LocalizeLabel* localizer = label->gameObject().GetComponent<LocalizeLabel>();
    if (errorMessage.empty()) {
        if (localizer && !localizer->enabled()) {
            localizer->setEnabled(true);
            localizer->UpdateText();
        }
        return;
    }
    if (localizer) localizer->setEnabled(false);
    label->text = errorMessage;
}

void ZMErrorModal::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, errorLabel.get(), "ZMErrorModal::errorLabel");
}
