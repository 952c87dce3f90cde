// A cloud of the sky that drifts round where it was placed: sine and cosine swings per axis, each axis
// with a range of its own (0 keeps the axis still). Depends on: eng core/time/random.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class QXCloud : public eng::Behaviour {
  public:
    glm::vec3 movementRange{1.0f}; // drift amplitude per axis
    float movementSpeed = 1.0f;
    glm::vec3 startPosition{0.0f}, currentPosition{0.0f}, targetPosition{0.0f};
    float timeOffset = 0.0f;

    // The speed with the game's own speed on top.
    float MovementSpeed() const;
    // Time since start-up plus this cloud's offset.
    float AnimationTime() const;
    void AnimationTime(float) {}

    void Start() override;
    void Update() override;
};
