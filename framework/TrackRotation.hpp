// Copies a target's turn of each frame onto its object, weighted per axis, in the object's own frame.
// Depends on: eng core.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class TrackRotation : public eng::Behaviour {
  public:
    eng::Ref<eng::Transform> target;
    glm::vec3 trackAxis{1.0f, 1.0f, 1.0f};
    bool isLocal = true;
    glm::vec3 previousRotation{0.0f}, currentRotation{0.0f}, deltaRotation{0.0f}; // degrees
    int i = 0, l = 0;

    void Start() override;
    void LateUpdate() override;
};
