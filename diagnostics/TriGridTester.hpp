// Reads a sprite-tiled value grid under the mouse: each press of the primary button logs the cell under
// the pointer, as the main camera sees it. Depends on: TriGridSpriteRenderer, eng core, input, render.
#pragma once

#include "eng/core.hpp"

class TriGridSpriteRenderer;

class TriGridTester : public eng::Behaviour {
  public:
    void Update() override;

  private:
    eng::Ref<TriGridSpriteRenderer> _renderer;
};
