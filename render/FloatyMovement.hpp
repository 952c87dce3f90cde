// A bobbing motion: each axis swings around its start position (and, with a rotation range, its start
// angle) on a sine of its own speed and phase, on game time or on real time, standing still while
// the game is paused. Depends on: BRVTime, eng core/time.
#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/core.hpp"

class FloatyMovement : public eng::Behaviour {
  public:
    glm::vec3 movementBounds{1.0f, 1.0f, 1.0f};
    glm::vec3 rotationRange{0.0f, 0.0f, 0.0f}; // degrees
    glm::vec3 moveSpeed{1.0f, 1.0f, 1.0f};
    bool isLocalRotation = false;
    bool isAffectedByTimescale = false;
    float timeOffset = 0.0f;
    glm::vec3 startPosition{0.0f}, currentPosition{0.0f}, currentRotation{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::optional<float> _startTime;

    // The game time of the first use, kept from then on.
    float StartTime();
    // Game time since StartTime with isAffectedByTimescale, else real time since the app started.
    float ScaledTime();
    float AnimationTime() { return ScaledTime() + timeOffset; }

    void Start() override;
    void Update() override;

  private:
    eng::Transform* transform_ = nullptr;
};
