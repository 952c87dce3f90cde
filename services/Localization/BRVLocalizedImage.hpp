// A UI widget that puts the current language's variant on its own image when it starts and again
// when the language changes ("ChangedLanguage"). Depends on: BVUIWidget, BRVLocalizedAsset.
#pragma once

#include <string>

#include "framework/ui/BVUIWidget.hpp"

class BRVLocalizedImage : public BRV::UI::BVUIWidget {
  public:
    BRVLocalizedImage() { setWantsUpdate(false); }
    // Localizes the image on its own object.
    void LocalizeAsset();

    void Start() override { LocalizeAsset(); }
    const eng::MessageTable& messageTable() const override;

  private:
    void ChangedLanguage(const std::string& code);
};
