// Pushes the rigid body on its object: Space gives it an impulse. Depends on: eng core, input, physics.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class PhysicsTester : public eng::Behaviour {
  public:
    glm::vec3 power{1.0f, 1.0f, 1.0f};
    bool shoot = true;

    void Update() override;
};
