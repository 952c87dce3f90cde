// A shape on the menu screen that jumps: frozen when made, it starts its "ShapeJump" animation
// shapeId x 0.4 + 1 seconds of real time after the screen shows (so the shapes start one after the
// other), and is frozen at the start again when the screen hides. Depends on: eng animation, RoutineUtil.
#pragma once

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/routine.hpp"

class ZMJumpingShape : public eng::Behaviour {
  public:
    ZMJumpingShape() { setWantsUpdate(false); }
    int shapeId = 0;

    // The real-time wait before the jump starts: shapeId x 0.4 + 1 seconds.
    float JumpDelay() const { return static_cast<float>(shapeId) * 0.4f + 1.0f; }
    eng::Animator* animator();

    void Awake() override;
    // The screen's show and hide broadcasts.
    void OnScreenShow();
    void OnScreenHide();
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Routine JumpAfterDelay();
    eng::Ref<eng::Animator> animator_;
};
