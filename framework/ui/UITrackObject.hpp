// Remembers its world position when it starts; it moves nothing. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class UITrackObject : public eng::Behaviour {
  public:
    eng::Ref<eng::Transform> target; // nothing reads it
    glm::vec3 startPosition{0.0f};
    void Start() override { startPosition = transform().position(); }
    void LateUpdate() override {}
};
