/*
 * Update works out each axis separately from AnimationTime, then writes position and rotation
 * together. Every pose is computed from the start pose kept by Start, not from the last frame. The
 * motion therefore cannot drift.
 */
#include "render/FloatyMovement.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "eng/time.hpp"
#include "framework/BRVTime.hpp"

float FloatyMovement::StartTime() {
    if (!_startTime) _startTime = eng::time::time();
    return *_startTime;
}

float FloatyMovement::ScaledTime() {
    return isAffectedByTimescale ? eng::time::time() - StartTime() : eng::time::realtimeSinceStartup();
}

void FloatyMovement::Start() {
    transform_ = &transform();
    startPosition = currentPosition = transform_->localPosition;
    startRotation = isLocalRotation ? transform_->localRotation : transform_->rotation();
    currentRotation = eng::quatToEuler(startRotation);
    StartTime();
}

void FloatyMovement::Update() {
    if (!transform_) Start();
    const float t = AnimationTime();
    const glm::vec3 startEuler = eng::quatToEuler(startRotation);
    for (int k = 0; k < 3; ++k) {
        // An axis without bounds or speed rests at its start, angle included, whatever its
        // rotationRange.
        if (movementBounds[k] == 0.0f || moveSpeed[k] == 0.0f) {
            currentPosition[k] = startPosition[k];
            currentRotation[k] = startEuler[k];
            continue;
        }
        if (BRVTime::IsPaused) continue; // the moving axes keep their last values
        // At speed 1 the phase gains pi per second, so a full swing takes 2 seconds; adding k sets
        // the axes one radian apart.
        const float phase = t * moveSpeed[k] * glm::pi<float>() + static_cast<float>(k);
        currentPosition[k] = startPosition[k] + movementBounds[k] * std::sin(phase);
        currentRotation[k] = startEuler[k] + rotationRange[k] * std::cos(phase);
    }
    transform_->localPosition = currentPosition;
    const glm::quat q = eng::eulerToQuat(currentRotation);
    if (isLocalRotation)
        transform_->localRotation = q;
    else
        transform_->setRotation(q);
}
