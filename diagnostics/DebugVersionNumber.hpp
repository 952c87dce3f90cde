// The holder of the build's version text for a developer label: one copy lives across scene loads (a
// later copy removes itself at once). It keeps the text and the label's rectangles and draws nothing.
// Depends on: CurrentBundleVersion, eng core, input, ui (Rect).
#pragma once

#include <string>

#include "eng/core.hpp"
#include "eng/ui.hpp"

class DebugVersionNumber : public eng::Behaviour {
  public:
    DebugVersionNumber() { setWantsUpdate(false); }
    void Awake() override;

    bool valid = false;
    std::string versionString;
    eng::ui::Rect labelRect, labelDropShadowRect;
};
