// The intro platform that brings the platform down onto the lava at the start of every game: it drops
// from 12 units above with a half turn over 2 s (fast, then settling), then tells the game manager the
// intro is finished, lets its falling debris finish on its own, hides its pieces and goes 0.81 s later.
// Depends on: ParticleAutoDestroy, BRVTimer, BRVEase, the game manager's intro event, eng render.
#pragma once

#include <vector>

#include "eng/render.hpp"
#include "framework/BRVTimer.hpp"
#include "game/core/QXGameManagerWorld.hpp"

class ParticleAutoDestroy;
class ZMIntroPlatform;

// The moving child of the intro platform.
class ZMIntroPlatformAnimationHandler : public eng::Behaviour {
  public:
    ZMIntroPlatformAnimationHandler() { setWantsUpdate(false); }
    eng::Ref<ZMIntroPlatform> introPlatform;
    BRVTimerPtr animationTimer;

    // The descent: local position (0, 12 e, 0), rotation (0, 180 e, 0), e = (1 - progress)^1.6.
    void Play();
    void OnDestroy() override;
};

class ZMIntroPlatform : public eng::Behaviour, public IIntroSpinPlatform {
  public:
    ZMIntroPlatform() { setWantsUpdate(false); }
    std::vector<eng::Ref<eng::render::Renderer>> platformPieces;
    eng::Ref<ParticleAutoDestroy> fallParticleSystem;
    eng::Ref<ZMIntroPlatformAnimationHandler> animationHandler;

    // The descent and the falling debris.
    void RunAnimation() override;
    // The intro-finished event, then the tidy-up.
    void OnAnimationComplete();
};
