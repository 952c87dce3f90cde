// Spins its object about its own z axis by a fixed angle each frame. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class UIRotator : public eng::Behaviour {
  public:
    float speed = 0.0f; // degrees per frame
    void Update() override { transform().Rotate(glm::vec3(0.0f, 0.0f, -speed)); }
};
