// Asks its camera for a depth-and-normals texture for the shaders, when the component is enabled
// (the component's own enabled flag is the switch). Depends on: eng render.
#pragma once

#include "eng/render.hpp"

class DepthCamera : public eng::Behaviour {
  public:
    void Start() override {
        if (auto* cam = GetComponent<eng::render::Camera>(); cam && enabled())
            cam->depthNormalsTexture = true;
    }
};
