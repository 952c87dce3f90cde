// Scrolls the main texture of its own material: offset x animation time x speed (with the defaults,
// half a texture a second on both axes). Depends on: eng render/time.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/render.hpp"

class TextureOffset : public eng::Behaviour {
  public:
    glm::vec2 offset{1.0f, 1.0f};
    float speed = 0.5f;
    std::shared_ptr<eng::render::Material> material;
    float startTime = 0.0f;

    // Game time since the component was created, at least 0.
    float AnimationTime() const;
    void Start() override;
    void Update() override;
};
