// The revive effect of a mask (pooled: TemplateManager.maskRespawnEffectPool); gives itself back on
// the pre-game-quit event. Depends on: eng core, TemplatePool.
#pragma once

#include "eng/core.hpp"

class ZMMaskRespawnEffect : public eng::Behaviour {
  public:
    float openScale = 1.0f;
    float closeScale = 0.22f;

    void Awake() override;
    void OnDestroy() override;
    // "OnSpawn" / "OnDespawn": the scale goes back to openScale.
    bool onMessage(std::string_view op, const std::any& arg) override;

  private:
    unsigned long long quitListener_ = 0;
};
