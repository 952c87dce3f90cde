// A mask's eye-beam effect; also the type of the maskExplodeEffect template. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class ZMMaskEyeEffect : public eng::Behaviour {
  public:
    // Switches the beam and glow on (stop, clear, play) or off (stop, clear).
    void SetEnabled(bool enabled) { effectOn = enabled; }
    bool effectOn = false;
};
