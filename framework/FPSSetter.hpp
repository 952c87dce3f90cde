// Sets the target frame rate when it starts. Depends on: eng core and app.
#pragma once

#include "eng/app.hpp"
#include "eng/core.hpp"

class FPSSetter : public eng::Behaviour {
  public:
    int targetFPS = 60;
    void Start() override { eng::app::setTargetFrameRate(targetFPS); }
};
