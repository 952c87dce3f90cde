// The language modal (scene "SelectLanguageModal"): one flag button per language of the localization
// package, the current one marked, a press switching the language. Depends on: BRVModal,
// SelectLanguageButton, eng resources, LocalizationLookup.
#pragma once

#include <string>
#include <vector>

#include "framework/ReferenceCensus.hpp"
#include "framework/ui/BRVModal.hpp"
#include "game/screens/SelectLanguageButton.hpp"

class ZMSelectLanguageModal : public BRVModal, public ReferenceCensus {
  public:
    std::string languageButtonTemplate;     // template path of a language button
    eng::Ref<eng::Transform> gridTransform; // the buttons' parent
    eng::Ref<SelectLanguageButton> selectedButton;

    // Loads the modal on first use and shows it with its slide.
    static void Present();
    // Switches to the language at languageIndex of the package's list and marks the pressed button.
    void SelectLanguage(int languageIndex, SelectLanguageButton* pressedButton);

    // The object name of the button of a language ("Language_FR").
    static std::string ButtonName(const std::string& code) { return "Language_" + code; }

    // Makes one button per language, in the package's order.
    void Start() override;
    // The button template must be registered and the grid set.
    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    void SetSelectedButton(SelectLanguageButton* button);
    void ReloadButtonColor(SelectLanguageButton* button);
    SelectLanguageButton* MakeButton(int index, const std::string& code);
};
