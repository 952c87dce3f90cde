// The ball's bounce-cycle controller as the ball sees it: the built-in cycle or a scripted one that
// replaces it. Depends on: glm, eng core.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class QXBounceShape;

class IBounceShapeControl {
  public:
    virtual ~IBounceShapeControl() = default;
    // The transform that carries the sideways movement; landing effects hang under it.
    virtual eng::Transform* XMovementBounds() = 0;
    // Whether the last landing was perfect (written by the ball when it judges one).
    virtual bool PerfectBounce() const = 0;
    virtual void PerfectBounce(bool perfect) = 0;
    // The ball's local position this frame.
    virtual glm::vec3 BallPosition() const = 0;
    // False while the ball falls past the platform after a landing that did not bounce.
    virtual bool DidBounce() const = 0;
    // The ball's height as a fraction of the bounce height, 0..1.
    virtual float BounceProgress() const = 0;
    virtual bool Disabled() const = 0;
    // Whether a bounce picks the next shape; whether the controller judges landings itself.
    virtual bool AllowShapeUpdate() const = 0;
    virtual bool CustomCollision() const = 0;
    // Called once when the ball is created.
    virtual void Setup(QXBounceShape* ball) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Reset() = 0;
    // The ball has reached the lava line.
    virtual void HitLava() = 0;
    // With CustomCollision: whether this landing counts as a correct bounce.
    virtual bool CustomCollisionCheck() = 0;
    // Whether the ball moved downward across height y since the last frame.
    virtual bool DidTransitionY(float y) const = 0;
};
