// The revive effect of a mask (pooled: TemplateManager.maskRespawnEffectPool): realtime particles that
// play while it is out, a closing scale, and back to its pool when a game is left.
// Depends on: ParticleRealtimeAnimator, BRVTimer, BRVEase, TemplatePool, QXGameManager's events.
#pragma once

#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/BRVTimer.hpp"

class ParticleRealtimeAnimator;

class ZMMaskRespawnEffect : public eng::Behaviour {
  public:
    ZMMaskRespawnEffect() { setWantsUpdate(false); }
    float openScale = 1.0f;
    float closeScale = 0.22f;
    std::vector<eng::Ref<ParticleRealtimeAnimator>> particleSystems;
    BRVTimerPtr scaleTimer;

    // Uniform scale from `from` to `to` over `duration` seconds, QuadInOut.
    void ScaleToFrom(float from, float to, float duration);
    // openScale to closeScale over 2 s.
    void Close() { ScaleToFrom(openScale, closeScale, 2.0f); }

    void Awake() override;
    void OnDestroy() override;
    // "OnSpawn": particles play, scale openScale. "OnDespawn": particles stopped and cleared, scale
    // openScale.
    const eng::MessageTable& messageTable() const override;

  private:
    void OnSpawn();
    void OnDespawn();
    eng::Subscription quitListener_;
};
