// The full-screen shockwave of the coin-rush transition: a mesh whose material's "_Force" and "_Alpha"
// follow two curves over one run, on a pause-aware framework timer. Depends on: BRVTimer, eng render.
#pragma once

#include "eng/animation.hpp"
#include "eng/render.hpp"
#include "framework/BRVTimer.hpp"

class ZMShockwave : public eng::Behaviour {
  public:
    float duration = 1.0f;
    float forceMin = 0.3f, forceMax = 2.0f;
    float alphaMin = 0.0f, alphaMax = 1.0f;
    eng::AnimationCurve forceCurve, alphaCurve; // over 0..1
    int forceProperty = 0, alphaProperty = 0;
    BRVTimerPtr timer;

    // Plays the shockwave once: renderer on, the curves over `duration`, renderer off at the end.
    void Trigger();
    // (game time modulo duration) / duration.
    float AnimationProgress() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void Apply(float force, float alpha);
    eng::render::MeshRenderer* meshRenderer();
    eng::Ref<eng::render::MeshRenderer> _renderer;
};
