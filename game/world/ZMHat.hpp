// The hat attached to a shape. This file holds what the game core uses: showing and hiding it.
// Implements the core's WornVisual, through which the shape shows it. Depends on: eng render.
#pragma once

#include "eng/render.hpp"
#include "game/core/QXMatchType.hpp"
#include "game/core/WornVisual.hpp"

class ZMHat : public eng::Behaviour, public WornVisual {
  public:
    QXMatchType type = QXMatchType::Yellow; // the colour whose hat the holder wears

    // Enables or disables the renderers of the hat (nothing when it has none).
    void SetVisible(bool visible) override {
        for (auto* r : gameObject().GetComponentsInChildren<eng::render::Renderer>(true))
            r->setEnabled(visible);
    }
};
