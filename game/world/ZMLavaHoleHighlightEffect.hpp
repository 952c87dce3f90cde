// The orange highlight over a lava hole (pooled: TemplateManager.lavaHoleHighlightEffectPool): its
// height grows in with BackOut (overshoot 5) and shrinks away with QuadIn on an auto-pausing framework
// timer; after a hide it gives itself back to its pool. Depends on: eng core, BRVTimer, ZMColor, the
// lava-hole highlight interface.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "framework/BRVTimer.hpp"
#include "game/core/LavaHoleHighlight.hpp"

class ZMLavaHoleHighlightEffect : public eng::Behaviour, public LavaHoleHighlight {
  public:
    // Height from 0 to 1 over `duration` seconds; stays out of the pool at the end.
    void Show(float duration) override;
    // Height from 1 to 0 over `duration` seconds, then back to the pool.
    void Hide(float duration) override;
    void Awake() override;
    // "OnSpawn": flat (height 0) and orange.
    const eng::MessageTable& messageTable() const override;
    void OnDestroy() override;

    // The highlight's renderer (set on the template) and its shared material, taken when created.
    eng::Ref<eng::render::Renderer> effectRenderer;
    std::shared_ptr<eng::render::Material> sharedMaterial;
    // The highlight's colour: orange, blended towards white while the height overshoots 1. The material
    // takes it with its own see-through alpha.
    glm::vec4 color{1.0f};
    float HeightScale() const { return transform().localScale.y; }
    BRVTimerPtr scaleTimer;

  private:
    void OnSpawn();
    void Animate(float from, float to, float duration, bool hide);
    void SetHeight(float y);
    void ApplyColor();
    float materialAlpha_ = 1.0f;
};
