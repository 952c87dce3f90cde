// A platform that sways on sine paths about its start, each axis by its own range, at the pace of the
// game (faster as the game speeds up). Depends on: QXGameManager (game speed), eng core/time.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class QXMovingPlatform : public eng::Behaviour {
  public:
    glm::vec3 movementRange{0.0f};
    float movementSpeed = 1.0f;
    float timeOffset = 0.0f;
    glm::vec3 startPosition{0.0f}, currentPosition{0.0f};
    float timer = 0.0f;

    float AnimationTime() const { return timer + timeOffset; }
    void AnimationTime(float) {} // kept read-only

    void Start() override;
    void Update() override;
};
