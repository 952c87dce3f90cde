// The god-mode rocks (state-bound through ZMGodRockController). This file holds what the game core
// uses of them: the static reset. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class ZMGodRocks : public eng::Behaviour {
  public:
    float disabledY = 0.0f;   // the local height of the rocks while god mode is off
    bool rocksEnabled = false;

    // When god rocks exist in the scene: disabled and moved at once to their disabled height.
    static void Reset();
};
