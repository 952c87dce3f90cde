// Forces the draw order of a renderer: sets the render queue of its shared material when created
// (every renderer sharing that material draws in that queue). Depends on: eng render.
#pragma once

#include "eng/log.hpp"
#include "eng/render.hpp"

class RenderQueueDebug : public eng::Behaviour {
  public:
    int renderQueue = 2000;

    void Start() override {
        if (!renderer_) renderer_ = GetComponent<eng::render::Renderer>();
        auto m = renderer_ ? renderer_->sharedMaterial() : nullptr;
        if (!m) {
            eng::log::error("RenderQueueDebug on '" + gameObject().name +
                            "' has no renderer with a material");
            return;
        }
        m->setRenderQueue(renderQueue);
    }

  private:
    eng::render::Renderer* renderer_ = nullptr;
};
