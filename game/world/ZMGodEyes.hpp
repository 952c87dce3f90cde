// A pair of glowing eyes with trails; hidden when created (nothing in the game shows them).
// Depends on: eng render.
#pragma once

#include "eng/render.hpp"

class ZMGodEyes : public eng::Behaviour {
  public:
    ZMGodEyes() { setWantsUpdate(false); }
    eng::Ref<eng::render::SpriteRenderer> eye1, eye2;
    eng::Ref<eng::render::TrailRenderer> trail1, trail2;
    float fadeTime = 0.24f;

    // All four renderers take the value; the trails' time is fadeTime when shown, -1 when hidden.
    void SetVisible(bool visible) {
        for (eng::render::Renderer* r : {static_cast<eng::render::Renderer*>(eye1.get()),
                                         static_cast<eng::render::Renderer*>(eye2.get()),
                                         static_cast<eng::render::Renderer*>(trail1.get()),
                                         static_cast<eng::render::Renderer*>(trail2.get())})
            if (r) r->setEnabled(visible);
        for (eng::render::TrailRenderer* t : {trail1.get(), trail2.get()})
            if (t) t->time = visible ? fadeTime : -1.0f;
    }
    void Awake() override { SetVisible(false); }
};
