// Sets the engine's time scale when its scene loads. Depends on: eng core, time.
#pragma once

#include "eng/core.hpp"
#include "eng/time.hpp"

class DebugTimeScale : public eng::Behaviour {
  public:
    DebugTimeScale() { setWantsUpdate(false); }
    void Awake() override { eng::time::setTimeScale(timeScale); }
    float timeScale = 1.0f;
};
