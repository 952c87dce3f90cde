// A mask's eye: a beam and a glow, both realtime particle animators so that they run while time is
// frozen. Also the type of the maskExplodeEffect template (the burst when a used mask flies off).
// Depends on: ParticleRealtimeAnimator.
#pragma once

#include "eng/core.hpp"

class ParticleRealtimeAnimator;

class ZMMaskEyeEffect : public eng::Behaviour {
  public:
    ZMMaskEyeEffect() { setWantsUpdate(false); }
    eng::Ref<ParticleRealtimeAnimator> eyeBeamParticleSystem;
    eng::Ref<ParticleRealtimeAnimator> eyeGlowParticleSystem;

    // Beam and glow: each stopped and cleared, then played when `enabled`.
    void SetEnabled(bool enabled);
    bool IsOn() const { return effectOn; }

  private:
    bool effectOn = false;
};
