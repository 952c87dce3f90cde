// An object drawn in exactly one frame: its mesh is given bounds too large to cull, and the object
// removes itself once the frame has been drawn. Depends on: eng render/routine.
#pragma once

#include "eng/render.hpp"

class DestroyOnRender : public eng::Behaviour {
  public:
    eng::Ref<eng::render::MeshFilter> meshFilter; // scene

    void Start() override;
};
