// A light that flickers: every `interval` seconds of game time the light on the same object takes a
// random intensity between `minIntensity` and `maxIntensity`. Disabling the component ends the flicker
// for good (the light keeps its last intensity); enabling it again does not restart it.
// Depends on: eng render, eng routine.
#pragma once

#include "eng/render.hpp"
#include "eng/routine.hpp"

class LightFlicker : public eng::Behaviour {
  public:
    float interval = 0.1f;
    float minIntensity = 1.0f;
    float maxIntensity = 4.0f;

    void Awake() override;
    eng::render::Light* light();

  private:
    eng::Routine Flicker();
    eng::Ref<eng::render::Light> _light;
};
