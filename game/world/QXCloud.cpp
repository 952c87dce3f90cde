/*
 * Sets a cloud's position each frame from its start position and the clock, so no error adds up
 * over time.
 */
#include "game/world/QXCloud.hpp"

#include <cmath>

#include "eng/random.hpp"
#include "eng/time.hpp"
#include "game/core/QXGameManager.hpp"

float QXCloud::MovementSpeed() const { return movementSpeed * QXGameManager::GameSpeed(); }

float QXCloud::AnimationTime() const { return eng::time::time() + timeOffset; }

void QXCloud::Start() {
    timeOffset = eng::random::range(0.0f, 23456.0f);
    // All three start at the placed position, so an axis with no range keeps its placed value in
    // targetPosition.
    startPosition = currentPosition = targetPosition = transform().position();
}

void QXCloud::Update() {
    const float a = (eng::time::time() + timeOffset) * movementSpeed;
    if (movementRange.x != 0.0f) targetPosition.x = startPosition.x + std::sin(a) * movementRange.x;
    // Cosine here against sine on x: with equal ranges the cloud circles in the xy plane, while y
    // and z swing together.
    if (movementRange.y != 0.0f) targetPosition.y = startPosition.y + std::cos(a) * movementRange.y;
    if (movementRange.z != 0.0f) targetPosition.z = startPosition.z + std::cos(a) * movementRange.z;
    currentPosition = targetPosition;
    transform().setPosition(currentPosition);
}
