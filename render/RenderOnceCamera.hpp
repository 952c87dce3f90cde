// A camera that draws a single frame each time it is switched on: armed when created, it switches
// its camera off after the next rendered frame. Depends on: eng render.
#pragma once

#include "eng/render.hpp"

class RenderOnceCamera : public eng::Behaviour, public eng::render::PostRenderListener {
  public:
    bool active = false;

    void Start() override { active = true; }
    // After a rendered frame: switches the camera off when armed.
    void OnPostRender(eng::render::Camera& camera) override;
    // Switches the camera on and arms the switch-off: exactly one more frame per call.
    void Enable();
    const eng::MessageTable& messageTable() const override;

  private:
    eng::render::Camera* camera();
    eng::render::Camera* camera_ = nullptr;
};
