// Replaces a UI image's picture by the variant of the current language, found at
// "Languages/Assets/<code>/<picture name without -hd>" (the "-hd" twin on a high-definition screen).
// Localizes its target when it starts. Depends on: eng core and ui, BRVLanguage.
#pragma once

#include "eng/core.hpp"
#include "eng/ui.hpp"

class BRVLocalizedAsset : public eng::Behaviour {
  public:
    BRVLocalizedAsset() { setWantsUpdate(false); }
    eng::Ref<eng::Component> localizeTarget; // a UI image

    // Localizes a UI image: another kind of target, or none, is one error line; a picture the current
    // language lacks leaves the old one.
    static void LocalizeAsset(eng::Component* target);
    // Localizes localizeTarget.
    void LocalizeAsset();

    void Start() override { LocalizeAsset(); }
};
