// Moves its object at a steady velocity on game time, in its parent's space or in the world.
// Depends on: eng core and time.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/time.hpp"

class Mover : public eng::Behaviour {
  public:
    glm::vec3 movePerSecond{1.0f, 1.0f, 1.0f};
    bool isLocal = false;
    void Update() override {
        const glm::vec3 step = movePerSecond * eng::time::deltaTime();
        eng::Transform& t = transform();
        if (isLocal)
            t.localPosition += step;
        else
            t.setPosition(t.position() + step);
    }
};
