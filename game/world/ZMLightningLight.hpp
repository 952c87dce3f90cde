// A light that flashes at random for as long as it lives: a wait of 3 to 8 s of game time, then a
// flash to a random intensity that falls away (quadratically) over about a second, then the next wait.
// Depends on: BRVTimer, BRVEase, eng render/routine/random.
#pragma once

#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "framework/BRVTimer.hpp"

class ZMLightningLight : public eng::Behaviour {
  public:
    ZMLightningLight() { setWantsUpdate(false); }
    float intervalLow = 3.0f, intervalHigh = 8.0f;
    float intensityLow = 1.5f, intensityHigh = 3.0f;
    float durationLow = 0.8f, durationHigh = 1.3f;
    BRVTimerPtr flashTimer;

    // The light on this object, looked up once.
    eng::render::Light* light();
    // One flash: a random intensity at once, falling to 0 over a random duration.
    void FlashLight();

    void Start() override;
    void OnDestroy() override;

  private:
    eng::Routine WaitForFlash();
    eng::Ref<eng::render::Light> _light;
};
