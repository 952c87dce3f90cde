// The ball's built-in bounce cycle: a sine-shaped rise and fall whose speed follows the game speed, a
// landing judged at the bottom of each cycle, a fall below the platform after a landing that did not
// bounce and the way back from the lava line, the shape-fall event as the ball starts to come down, and
// the sideways offset from the device's tilt (the cycle itself is the shared BounceCycle). Depends on:
// IBounceShapeControl, BounceCycle, eng core.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "game/core/BounceCycle.hpp"
#include "game/core/IBounceShapeControl.hpp"

class ZMBounceShapeInputController : public eng::Behaviour, public IBounceShapeControl, public BounceCycle {
  public:
    // The tuning (scene values) and the state are the shared cycle's.
    void Update() override;

    // ----- IBounceShapeControl --------------------------------------------------------------------
    eng::Transform* XMovementBounds() override { return xMovementBounds.get(); }
    bool PerfectBounce() const override { return perfectBounce; }
    void PerfectBounce(bool p) override { perfectBounce = p; }
    glm::vec3 BallPosition() const override { return ballPosition; }
    bool DidBounce() const override { return didBounce; }
    float BounceProgress() const override { return CycleProgress(); }
    bool Disabled() const override { return disabled; }
    bool AllowShapeUpdate() const override { return true; }
    bool CustomCollision() const override { return false; }
    bool CustomCollisionCheck() override { return false; }
    void Setup(QXBounceShape* ball) override;
    void Enable() override;
    void Disable() override;
    void Reset() override { ResetCycle(); }
    void HitLava() override { timeDirection = -timeDirection; }
    bool DidTransitionY(float y) const override;

    // ----- own operations -------------------------------------------------------------------------
    // Where the ball is parked when the game ends.
    glm::vec3 BallRestPosition() const { return {ballPosition.x, minY, ballPosition.z}; }
    // The sideways offset v = sine x along the local x = z diagonal.
    void SetXMovement(float x);
    QXBounceShape* ball();

  protected:
    QXBounceShape* LandingBall() override { return ball(); }
    const QXBounceShape* CurrentBall() const override;
    void WriteXMovement() override { SetXMovement(currentX); }

  private:
    eng::Ref<QXBounceShape> _BounceShape;
};
