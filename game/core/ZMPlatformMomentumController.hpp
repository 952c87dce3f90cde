// An early spin input for the game's platform: a drag turns the platform, and a release spins it by
// a power read from the last stroke of the gesture, speeding up as it goes and, with `snap` on,
// ending exactly on the nearest quarter turn. Nothing happens while the platform's input is disabled.
// Depends on: Platform, GestureSpinInput, eng core and time.
#pragma once

#include "eng/core.hpp"
#include "game/core/GestureSpinInput.hpp"

class Platform;

class ZMPlatformMomentumController : public GestureSpinInput {
  public:
    // ----- scene values (besides the shared gesture spin's) ---------------------------------------
    bool snap = true;

    // ----- state ----------------------------------------------------------------------------------
    float startSpinPower = 0.0f;

    void Update() override;

    // The platform on this object, looked up on first use (logs once when there is none).
    Platform* platform();

  protected:
    float TurnedAngle() override;
    void TurnTo(float angle) override;
    void Release() override;
    void SpinStep() override;

  private:
    eng::Ref<Platform> platform_;
    bool missingPlatformLogged_ = false;
};
