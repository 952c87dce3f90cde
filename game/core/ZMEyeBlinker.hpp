// Blinks its object: every `interval` seconds of game time the scale goes to `endScale` and back over
// `duration`. Depends on: BRVTimer, eng core and routines.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "framework/BRVTimer.hpp"

class ZMEyeBlinker : public eng::Behaviour {
  public:
    float interval = 3.0f;
    float duration = 0.15f;
    glm::vec3 startScale{1.0f}, endScale{1.0f};
    BRVTimerPtr blinkTimer;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override {}

  private:
    void Restart();
    eng::Routine WaitAndBlink();
    void Blink();
    bool started_ = false;
    eng::Subscription restartListener_;
};
