// Switch the object's renderer, or renderer set, on or off by game state (on while the state matches
// or the game is loading). Depends on: ZMComponentController, eng render, RendererSet.
#pragma once

#include "eng/render.hpp"
#include "game/core/ZMComponentController.hpp"
#include "render/RendererSet.hpp"

class ZMRendererController : public ZMComponentController<eng::render::Renderer> {};

class ZMRendererSetController : public ZMComponentController<RendererSet> {
  public:
    void SetComponentEnabled(bool isEnabled) override {
        if (RendererSet* s = component()) s->Enabled(isEnabled);
    }
};
