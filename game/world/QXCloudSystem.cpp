/*
 * Turns its object by one prepared quaternion step per frame.
 */
#include "game/world/QXCloudSystem.hpp"

#include "eng/time.hpp"
#include "framework/BRVTime.hpp"

void QXCloudSystem::SetRotationPerSecond(const glm::vec3& angles) {
    rotationPerSecond = angles;
    rotation = eng::eulerToQuat(angles);
}

void QXCloudSystem::Update() {
    // ignoreTimeScale lifts only the time scale test; BRVTime::IsPaused still stops the turn.
    if ((ignoreTimeScale || eng::time::timeScale() > 0.0f) && !BRVTime::IsPaused)
        transform().localRotation = transform().localRotation * rotation;
}
