// Puts its renderer on a named sorting layer when created. Depends on: eng render.
#pragma once

#include <string>

#include "eng/render.hpp"

class SortingLayerControl : public eng::Behaviour {
  public:
    std::string sortingLayerName = "Default";

    void Start() override {
        if (auto* r = GetComponent<eng::render::Renderer>()) r->setSortingLayerName(sortingLayerName);
    }
};
