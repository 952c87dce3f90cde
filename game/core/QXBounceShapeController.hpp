// An earlier, plain-object form of the ball's bounce cycle: the caller owns it, sets it up with the ball
// and advances it by a time step of its own choosing; the sideways offset goes straight onto the
// movement-bounds transform at the end of each step. Depends on: BRVNumberSmoother, the game manager's
// statics, eng core and input.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "framework/BRVNumberSmoother.hpp"

class QXBounceShape;

class QXBounceShapeController {
  public:
    QXBounceShapeController();

    // ----- tuning ---------------------------------------------------------------------------------
    // The transform the sideways offset is written to; nothing in the game sets it, so a step without
    // it keeps the offset to itself.
    eng::Ref<eng::Transform> xMovementBounds;
    float minY = 0.5f;
    float maxY = 8.5f;
    float maxPerfectY = 10.0f;
    float ballCycleSpeed = 2.0f;
    float ballTimeHeightModifier = 1.0f;
    float xSmoothing = 5.0f;
    float xSize = 2.5f;
    float xSensitivity = 1.5f;
    float xDeadzone = 0.1f;

    // ----- state ----------------------------------------------------------------------------------
    float ballCycleSinModifier = 1.0f;
    float ballTimer = 0.0f;
    float ballYPosition = 0.0f, ballYPreviousPosition = 0.0f;
    float ballYDelta = 0.0f, previousBallYDelta = 0.0f;
    bool perfectBounce = false;
    bool disabled = false;
    bool didBounce = true;
    float timeDirection = 1.0f;
    glm::vec3 ballPosition{0.0f};
    glm::vec3 xMovementBoundsPosition{0.0f};
    float ballPositionModifier = 0.0f;
    float currentX = 0.0f;
    std::unique_ptr<BRVNumberSmoother> accelXSmooth;
    eng::Ref<QXBounceShape> ball;

    void Setup(QXBounceShape* newBall);
    // One turn of the bounce cycle over `deltaTime` seconds.
    void Update(float deltaTime);
    void Enable();
    void Disable();
    void Reset();
    void HitLava() { timeDirection = -timeDirection; }
    bool DidBounce() const { return didBounce; }
    glm::vec3 BallPosition() const { return ballPosition; }
    float BounceProgress() const;
    float BallBounceHeight() const;
    float GetBallPositionModifier(float time) const;
    float GetBallPositionModifier() const { return GetBallPositionModifier(ballTimer); }
    float GetMovementDirection() const;

  private:
    void Tilt();
    void WriteXMovement();
    bool loggedMissingBounds_ = false;
};
