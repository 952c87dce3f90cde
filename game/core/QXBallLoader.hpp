// An intro for the ball: the shape is lowered onto the platform while the player turns the platform half
// a turn; when the platform reaches (or just passes) the target angle the shape locks in, sinks into
// place and the game is told that the ball is loaded. Sits on the shape's own object.
// Depends on: IZMTutorialResponder, QXPlatform, QXShape, QXBounceShape, the sound manager, the game
// manager's statics, eng core and tween.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class IZMTutorialResponder;
class QXPlatform;
class QXShape;

class QXBallLoader : public eng::Behaviour {
  public:
    IZMTutorialResponder* tutorialResponder = nullptr;
    eng::Ref<QXPlatform> platform;
    eng::Ref<QXShape> ballShape;
    float startAngle = 0.0f;
    float targetAngle = 180.0f;
    float startY = 0.0f;
    float endY = 0.0f;
    glm::vec3 startPosition{0.0f};
    glm::vec3 currentPosition{0.0f};
    bool lockedIn = false;
    float angleCounter = 0.0f;

    void Start() override;
    void Update() override;
    const eng::MessageTable& messageTable() const override;

    void SetPlatform(QXPlatform* newPlatform);
    void SetMovementExtents(float newStartY, float newEndY);
    void SetTutorialResponder(IZMTutorialResponder* responder);
    // The signed shortest angle from the platform's angle to the target, -180..180 (0 without a platform).
    float AngleDifference() const;
    float AngleProgress() const;
    float Progress() const;
    // The end of the sink into place.
    void OnComplete();

  private:
    void LockIn();
};
