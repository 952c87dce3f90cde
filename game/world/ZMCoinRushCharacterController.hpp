// The character of the coin rush: carries a copy of the player's shape, moves sideways within +-2.5
// units as the device tilts (smoothed over 10 frames), and spins the shape once about its vertical axis
// on a horizontal swipe of at least 100 pixels; a spin in the direction of movement doubles the
// smoothing step. Depends on: BRVNumberSmoother, BRVMath, BRVEase, BRVTimer, BRVTime, eng input/particles.
#pragma once

#include <string>
#include <vector>

#include "eng/animation.hpp"
#include "eng/particles.hpp"
#include "framework/BRVNumberSmoother.hpp"
#include "framework/BRVTimer.hpp"

class ZMCoinRushCharacterSpinController;

class ZMCoinRushCharacterController : public eng::Behaviour {
  public:
    float xSmoothing = 5.0f;
    float xSize = 2.5f;
    float xSensitivity = 4.0f;
    float xDeadzone = 0.0f;
    eng::Ref<eng::Transform> shapeParent;
    eng::ObjectRef rushShape;
    BRVNumberSmoother tiltSmoother{10, 0.0f};
    float targetX = 0.0f, currentX = 0.0f;
    bool inputDisabled = false;

    // A copy of the rush-shape template under shapeParent at local position zero (template rotation).
    eng::GameObject* AddShapeTemplateAsChild(const std::string& shapeTemplate);
    void DisableInput() { inputDisabled = true; }
    bool InputDisabled() const { return inputDisabled; }
    // The sign of targetX - currentX (0 counts as +1).
    int MoveDirection() const { return targetX - currentX >= 0.0f ? 1 : -1; }
    ZMCoinRushCharacterSpinController* spinController();

    void Start() override;
    void Update() override;

  private:
    eng::Ref<ZMCoinRushCharacterSpinController> _spin;
};

class ZMCoinRushCharacterSpinController : public eng::Behaviour {
  public:
    eng::Ref<eng::Transform> spinWrapper;
    float distance = 100.0f; // least horizontal swipe, pixels
    float duration = 0.8f;
    eng::AnimationCurve animationCurve;
    BRVTimerPtr animationTimer;
    std::vector<eng::Ref<eng::ParticleSystem>> spinEffects;
    int SpinDirection = 0;
    bool touchDown = false;
    float touchDownX = 0.0f, touchUpX = 0.0f;

    bool IsSpinning() const { return animationTimer && animationTimer->IsRunning(); }
    // One turn in the direction (+1 / -1) over `duration`.
    void Spin();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SetEffectsEmitting(bool on);
    ZMCoinRushCharacterController* character();
    eng::Ref<ZMCoinRushCharacterController> _character;
};
