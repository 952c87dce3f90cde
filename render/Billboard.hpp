// Turns its object to face the main camera every frame (optionally keeping its X angle at 0 and
// turned round). Nothing happens without a main camera. Depends on: eng render.
#pragma once

#include <glm/glm.hpp>

#include "eng/render.hpp"

class Billboard : public eng::Behaviour {
  public:
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    bool lockAxisX = true;
    bool mirror = false;
    glm::vec3 currentRotation{0.0f};

    void Start() override { Face(); }
    void Update() override { Face(); }
    void Face();
};
