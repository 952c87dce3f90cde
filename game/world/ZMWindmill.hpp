// The windmill's sails: they turn about their own z axis by exactly the change of yaw of the transform
// they follow (the menu camera's spin), so the sails spin as the island is dragged round.
// Depends on: eng core.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class ZMWindmill : public eng::Behaviour {
  public:
    eng::Ref<eng::Transform> target;
    glm::vec3 trackAxis{1.0f, 1.0f, 1.0f}; // only z is used
    bool isLocal = true;
    glm::vec3 previousRotation{0.0f}, currentRotation{0.0f}, deltaRotation{0.0f}, rotation{0.0f};

    // Follows a new target, seeded from its rotation so the first frame turns nothing.
    void SetTarget(eng::Transform* t);

    void Start() override;
    void LateUpdate() override;
};
