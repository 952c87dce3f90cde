// The ball's built-in bounce cycle: a sine-shaped rise and fall whose speed follows the game speed, a
// landing judged at the bottom of each cycle, a fall below the platform after a landing that did not
// bounce and the way back from the lava line, the shape-fall event as the ball starts to come down, and
// the sideways offset from the device's tilt. Depends on: IBounceShapeControl, BRVNumberSmoother, the
// game manager's statics, eng core and input.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "framework/BRVNumberSmoother.hpp"
#include "game/core/IBounceShapeControl.hpp"

class ZMBounceShapeInputController : public eng::Behaviour, public IBounceShapeControl {
  public:
    // ----- tuning (scene values) ------------------------------------------------------------------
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

    void Update() override;

    // ----- IBounceShapeControl --------------------------------------------------------------------
    eng::Transform* XMovementBounds() override { return xMovementBounds.get(); }
    bool PerfectBounce() const override { return perfectBounce; }
    void PerfectBounce(bool p) override { perfectBounce = p; }
    glm::vec3 BallPosition() const override { return ballPosition; }
    bool DidBounce() const override { return didBounce; }
    float BounceProgress() const override;
    bool Disabled() const override { return disabled; }
    bool AllowShapeUpdate() const override { return true; }
    bool CustomCollision() const override { return false; }
    bool CustomCollisionCheck() override { return false; }
    void Setup(QXBounceShape* ball) override;
    void Enable() override;
    void Disable() override;
    void Reset() override;
    void HitLava() override { timeDirection = -timeDirection; }
    bool DidTransitionY(float y) const override;

    // ----- own operations -------------------------------------------------------------------------
    // maxPerfectY after a perfect landing, for the fireball and when the landing before a fireball was
    // perfect; else maxY.
    float BallBounceHeight() const;
    // Where the ball is parked when the game ends.
    glm::vec3 BallRestPosition() const { return {ballPosition.x, minY, ballPosition.z}; }
    float GetBallPositionModifier(float time) const;
    float GetBallPositionModifier() const { return GetBallPositionModifier(ballTimer); }
    float GetMovementDirection() const;
    // The sideways offset v = sine x along the local x = z diagonal.
    void SetXMovement(float x);
    QXBounceShape* ball();

  private:
    void Tilt();
    eng::Ref<QXBounceShape> _BounceShape;
};
