// The ball's bounce cycle shared by the built-in bounce controller and its earlier plain-object form: a
// sine-shaped rise and fall whose speed follows the game speed, a landing judged at the bottom of each
// cycle, a fall below the platform after a landing that did not bounce, the shape-fall event as the ball
// starts to come down, and the sideways offset from the device's tilt. The owner says which ball lands and
// where the sideways offset goes. Depends on: BRVNumberSmoother, the game manager's statics, eng core.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "framework/BRVNumberSmoother.hpp"

class QXBounceShape;

class BounceCycle {
  public:
    virtual ~BounceCycle() = default;

    // ----- tuning ---------------------------------------------------------------------------------
    // The transform the sideways offset is written to.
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

    // maxPerfectY after a perfect landing, for the fireball and when the landing before a fireball was
    // perfect; else maxY.
    float BallBounceHeight() const;
    float GetBallPositionModifier(float time) const;
    float GetBallPositionModifier() const { return GetBallPositionModifier(ballTimer); }
    float GetMovementDirection() const;

  protected:
    // The ball that lands at the bottom of a cycle (none: every landing misses).
    virtual QXBounceShape* LandingBall() = 0;
    // The ball as it stands now, without looking it up, for the bounce height.
    virtual const QXBounceShape* CurrentBall() const = 0;
    // Whether the ball's landing before a fireball was perfect.
    virtual bool BallPerfectBeforeFireball(const QXBounceShape& ball) const;
    // Puts the sideways offset of this step where it goes.
    virtual void WriteXMovement() = 0;

    // One turn of the cycle over `deltaTime` seconds of the caller's time.
    void Step(float deltaTime);
    // The shared part of setting up, enabling, disabling and resetting the cycle.
    void SetupCycle(float restY);
    void EnableCycle();
    void DisableCycle();
    void ResetCycle();
    float CycleProgress() const;

  private:
    void Tilt();
};
