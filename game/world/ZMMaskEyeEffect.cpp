/*
 * Switches an eye's two particle animators together, passing over a missing one.
 */
#include "game/world/ZMMaskEyeEffect.hpp"

#include "render/ParticleRealtimeAnimator.hpp"

void ZMMaskEyeEffect::SetEnabled(bool enabled) {
    effectOn = enabled;
    for (ParticleRealtimeAnimator* a : {eyeBeamParticleSystem.get(), eyeGlowParticleSystem.get()}) {
        if (!a) continue;
        // Also done before playing, so the effect restarts from its beginning.
        a->Kill();
        if (enabled) a->Play();
    }
}
