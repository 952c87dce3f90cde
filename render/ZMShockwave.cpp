/*
 * Plays a force and alpha animation on a mesh's material. Trigger shows the mesh with its starting
 * values and gives the timer two callbacks, one for progress and one for the end; both write
 * through Apply, which uses the property ids taken in Awake.
 */
#include "render/ZMShockwave.hpp"

#include <algorithm>
#include <cmath>

#include "eng/time.hpp"

namespace {
// Curve values outside 0..1 are held at the ends: from 0.3 to 2.0, 0.5 gives 1.15 and 1.2 gives
// 2.0.
float clampedLerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
} // namespace

eng::render::MeshRenderer* ZMShockwave::meshRenderer() {
    if (!_renderer)
        _renderer = eng::Ref<eng::render::MeshRenderer>(GetComponent<eng::render::MeshRenderer>());
    return _renderer.get();
}

void ZMShockwave::Awake() {
    forceProperty = eng::render::propertyToID("_Force");
    alphaProperty = eng::render::propertyToID("_Alpha");
}

void ZMShockwave::OnDestroy() {
    // The timer's callbacks capture this component, so the timer must not outlive it in a running
    // state.
    if (timer) timer->Invalidate();
}

float ZMShockwave::AnimationProgress() const {
    if (duration <= 0.0f) return 0.0f;
    return std::fmod(eng::time::time(), duration) / duration;
}

void ZMShockwave::Apply(float force, float alpha) {
    eng::render::MeshRenderer* r = meshRenderer();
    if (!r) return;
    if (auto m = r->material()) {
        m->SetFloat(forceProperty, force);
        m->SetFloat(alphaProperty, alpha);
    }
}

void ZMShockwave::Trigger() {
    if (eng::render::MeshRenderer* r = meshRenderer()) r->setEnabled(true);
    // Resets the material before the first progress call, so the values left by the last run do
    // not show.
    Apply(forceMin, alphaMin);
    BRVTimer::Reuse(
        timer, duration,
        [this](BRVTimer&) {
            Apply(forceMax, alphaMin);
            if (eng::render::MeshRenderer* r = meshRenderer()) r->setEnabled(false);
        },
        [this](BRVTimer& t) {
            const float p = t.Progress();
            Apply(clampedLerp(forceMin, forceMax, forceCurve.Evaluate(p)),
                  clampedLerp(alphaMin, alphaMax, alphaCurve.Evaluate(p)));
        },
        std::nullopt, false, this);
}
