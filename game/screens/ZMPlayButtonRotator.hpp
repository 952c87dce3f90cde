// Turns the menu's Play button about its own z axis by the change of heading of a target (the island
// camera's spin), every frame after the others. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class ZMPlayButtonRotator : public eng::Behaviour {
  public:
    eng::Ref<eng::Transform> target;
    glm::vec3 trackAxis{1.0f};
    glm::vec3 previousRotation{0.0f}, currentRotation{0.0f}, deltaRotation{0.0f}, rotation{0.0f};

    // Follows this transform from now on (the first frame adds no turn).
    void SetTarget(eng::Transform* newTarget);
    void Start() override { SetTarget(target.get()); }
    void LateUpdate() override;
};
