// Feeds a running time value to a material: "_TimeValue" grows by speed (five times that in fast mode)
// per second of game time. Depends on: eng render/time.
#pragma once

#include <memory>

#include "eng/core.hpp"
#include "eng/render.hpp"

class QVMarbleEffect : public eng::Behaviour {
  public:
    float speed = 1.0f;
    bool fastMode = false;
    float t = 0.0f;
    std::shared_ptr<eng::render::Material> material;
    eng::render::MeshFilter* meshFilter = nullptr;
    std::shared_ptr<eng::render::Mesh> mesh;

    void Start() override;
    void Update() override;
};
