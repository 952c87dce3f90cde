// The gesture spin of ZMPlatformMomentumController on this object's own transform, for tuning by
// hand: at release it writes the gesture's figures into `powerLabel`, the spin slows into a quarter
// turn (the snap always applies), and `spinPowerLabel` shows the spin left after each step.
// Depends on: GestureSpinInput, eng time and ui.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "game/core/GestureSpinInput.hpp"

class ZMMomentumPlatform : public GestureSpinInput {
  public:
    // ----- scene values (besides the shared gesture spin's) ---------------------------------------
    eng::Ref<eng::ui::Text> powerLabel;
    eng::Ref<eng::ui::Text> spinPowerLabel;

    void Update() override { StepInput(); }

  protected:
    float TurnedAngle() override { return PlatformAngle(); }
    void TurnTo(float angle) override { PlatformAngle(angle); }
    void Release() override;
    void SpinStep() override;

  private:
    void SpeedStep();
    void WriteLabel(eng::ui::Text* label, std::string text, bool& missingLogged, const char* name);

    bool missingPowerLabelLogged_ = false, missingSpinPowerLabelLogged_ = false;
};
