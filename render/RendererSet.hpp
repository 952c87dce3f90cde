// A switch for a group of renderers. Depends on: eng render.
#pragma once

#include <vector>

#include "eng/render.hpp"

class RendererSet : public eng::Behaviour {
  public:
    std::vector<eng::Ref<eng::render::Renderer>> renderers;

    // Enables or disables every renderer of the set that is present; empty slots are skipped.
    void SetEnabled(bool isEnabled) {
        for (auto& r : renderers)
            if (eng::render::Renderer* x = r.get()) x->setEnabled(isEnabled);
    }
    // Write-only property form of SetEnabled.
    void Enabled(bool isEnabled) { SetEnabled(isEnabled); }
};
