// Moves its object opposite to a target's displacement from the object's own starting point, on chosen
// axes, every physics step. Depends on: eng core.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

// Moves its object opposite to a target's displacement from its own starting point, on chosen axes.
class CameraTrack : public eng::Behaviour {
  public:
    eng::Ref<eng::Transform> trackTarget;
    glm::vec3 trackAxis{1.0f, 1.0f, 0.0f};
    glm::vec3 anchorPosition{0.0f};
    glm::vec3 deltaPosition{0.0f};

    void Awake() override;
    void FixedUpdate() override { Track(); }

  private:
    void Track();
};
