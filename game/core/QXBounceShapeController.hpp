// An earlier, plain-object form of the ball's bounce cycle: the caller owns it, sets it up with the ball
// and advances it by a time step of its own choosing; the sideways offset goes straight onto the
// movement-bounds transform at the end of each step. Depends on: BounceCycle, BRVNumberSmoother, eng core.
#pragma once

#include "eng/core.hpp"
#include "game/core/BounceCycle.hpp"

class QXBounceShape;

class QXBounceShapeController : public BounceCycle {
  public:
    // Nothing in the game sets xMovementBounds, so a step without it keeps the offset to itself.
    QXBounceShapeController();

    eng::Ref<QXBounceShape> ball;

    void Setup(QXBounceShape* newBall);
    // One turn of the bounce cycle over `deltaTime` seconds.
    void Update(float deltaTime) { Step(deltaTime); }
    // As in the built-in controller, but the sideways position stays as it is.
    void Enable() { EnableCycle(); }
    void Disable() { DisableCycle(); }
    void Reset() { ResetCycle(); }
    void HitLava() { timeDirection = -timeDirection; }
    bool DidBounce() const { return didBounce; }
    glm::vec3 BallPosition() const { return ballPosition; }
    float BounceProgress() const { return CycleProgress(); }

  protected:
    QXBounceShape* LandingBall() override;
    const QXBounceShape* CurrentBall() const override;
    bool BallPerfectBeforeFireball(const QXBounceShape& b) const override;
    void WriteXMovement() override;

  private:
    bool loggedMissingBounds_ = false;
};
