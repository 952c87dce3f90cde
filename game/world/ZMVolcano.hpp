// The menu island's volcano: one eruption plays its particle systems, throws physical debris, flares its
// light from 5 down to 1 over a second, plays the eruption sound and shakes the menu camera's spin.
// Its eruption animation calls OnErupt through the trigger beside it (ZMVolcanoTrigger).
// Depends on: BRVTimer, BRVEase, ZMSoundManager, BRVPhysicsSpawner, eng particles/render/tween.
#pragma once

#include <vector>

#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "framework/BRVTimer.hpp"

class BRVPhysicsSpawner;

class ZMVolcano : public eng::Behaviour {
  public:
    ZMVolcano() { setWantsUpdate(false); }
    std::vector<eng::Ref<eng::ParticleSystem>> eruptParticleSystems; // empty entries are skipped
    eng::Ref<BRVPhysicsSpawner> eruptPhysSpawner;                    // optional
    eng::Ref<eng::render::Light> eruptLight;                         // optional
    eng::ObjectRef camSpin;                                          // the object that turns the camera
    BRVTimerPtr volcanoLightTimer;

    // One eruption.
    void OnErupt();
    const eng::MessageTable& messageTable() const override;

  private:
    void FlareLight(eng::render::Light& light);
};
