// A slowly turning ring (of clouds or shapes): its rotation is applied once per frame, not scaled by
// the frame time, while the game runs (or always, with ignoreTimeScale) and is not paused.
// Depends on: BRVTime, eng core/time.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/core.hpp"

class QXCloudSystem : public eng::Behaviour {
  public:
    glm::vec3 rotationPerSecond{0.0f}; // Euler degrees, applied once per frame
    bool ignoreTimeScale = false;
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Replaces the angles and the rotation made from them.
    void SetRotationPerSecond(const glm::vec3& angles);
    void Start() override { SetRotationPerSecond(rotationPerSecond); }
    void Update() override;
};
