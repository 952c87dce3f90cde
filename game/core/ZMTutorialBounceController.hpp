// The tutorial's scripted bounce cycle: drops the ball from above the screen and bounces it at a fixed
// rhythm that ignores the game speed, with no sideways tilt; landings are judged by the game manager's
// plain match test, and the tutorial chooses the next shape. Installed on the ball by the tutorial
// manager (QXBounceShape::SetController) and kept there for the life of the scene.
// Depends on: IBounceShapeControl, QXMatchType, eng core.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "game/core/IBounceShapeControl.hpp"
#include "game/core/QXMatchType.hpp"

class QXBounceShape;
class QXShape;

class ZMTutorialBounceController : public eng::Behaviour, public IBounceShapeControl {
  public:
    // ----- fields (defaults: a controller added at run time) -------------------------------------
    eng::Ref<QXBounceShape> _ball;
    bool perfectBounce = false;
    bool didBounce = false; // true once created
    bool allowShapeUpdate = false;
    float platformCollideY = 0.0f;
    float offscreenY = 19.0f;
    float jumpPeakY = 13.0f;
    float currentTopY = 13.0f;
    float ballCycleSpeed = 2.0f;
    float ballCycleSinModifier = 1.5707964f;
    float ballTimer = 0.0f;
    float ballYPosition = 0.0f;
    float ballYPreviousPosition = 0.0f;
    float ballPositionModifier = 0.0f;
    float timeDirection = 1.0f;
    bool disabled = false;
    glm::vec3 ballPosition{1.5f, -20.0f, -1.5f};

    void Awake() override;
    void Update() override;

    // ----- IBounceShapeControl --------------------------------------------------------------------
    eng::Transform* XMovementBounds() override { return nullptr; }
    bool PerfectBounce() const override { return perfectBounce; }
    void PerfectBounce(bool p) override { perfectBounce = p; }
    glm::vec3 BallPosition() const override { return ballPosition; }
    bool DidBounce() const override { return didBounce; }
    float BounceProgress() const override;
    bool Disabled() const override { return disabled; }
    bool AllowShapeUpdate() const override { return allowShapeUpdate; }
    bool CustomCollision() const override { return true; }
    void Setup(QXBounceShape* ball) override { (void)ball; }
    void Enable() override;
    void Disable() override;
    void Reset() override;
    void HitLava() override { timeDirection = -timeDirection; }
    bool CustomCollisionCheck() override;
    bool DidTransitionY(float y) const override;

    // ----- own operations -------------------------------------------------------------------------
    // Timer 1, forward, top and height at the offscreen height; with setPosition the ball is moved there.
    void FallFromTop(bool setPosition);
    void BounceNormally() { currentTopY = jumpPeakY; }
    void SetBallY(float y);
    void Fall();
    void OnBounce();
    void SetShape(QXMatchType type);
    void SetShape(QXShape* shape);
    float GetBallPositionModifier() const { return GetBallPositionModifier(ballTimer); }
    float GetBallPositionModifier(float time) const;
    float GetMovementDirection() const;
    QXBounceShape* ball();

  private:
    void SetHeight(float y);
};
