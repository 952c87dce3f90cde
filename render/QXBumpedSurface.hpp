// A surface whose colour and bump textures scroll together on game time ("_MainTex" and "_BumpMap"
// of its own material, drawn by the bumped-surface shader). Depends on: eng render/time.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/render.hpp"

class QXBumpedSurface : public eng::Behaviour {
  public:
    float speed = 1.0f;
    glm::vec2 offsetPerSecond{1.0f, 1.0f};
    eng::render::Renderer* renderer = nullptr;
    std::shared_ptr<eng::render::Material> material;
    glm::vec2 textureOffset{0.0f, 0.0f};

    void Start() override;
    void Update() override;
};
