/*
 * Sways an object about its start position by the sine of a timer of its own.
 */
#include "game/world/QXMovingPlatform.hpp"

#include <cmath>

#include "eng/time.hpp"
#include "game/core/QXGameManager.hpp"

void QXMovingPlatform::Start() { startPosition = currentPosition = transform().position(); }

void QXMovingPlatform::Update() {
    // The speed is summed in frame by frame; multiplying the whole elapsed time by it would make
    // the platform jump whenever the speed changed.
    timer += eng::time::deltaTime() * QXGameManager::GameSpeed();
    const float wave = std::sin((timer + timeOffset) * movementSpeed);
    for (int axis = 0; axis < 3; ++axis)
        if (movementRange[axis] != 0.0f)
            currentPosition[axis] = startPosition[axis] + wave * movementRange[axis];
    transform().setPosition(currentPosition);
}
