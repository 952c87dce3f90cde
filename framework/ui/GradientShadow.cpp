/*
 * Adds a stack of shadows to the object at Start, then drives their distances and the element's
 * own position from one sine wave in Update. Start has to record the resting position first, since
 * each frame is worked out from it and not from the last frame.
 */
#include "framework/ui/GradientShadow.hpp"

#include <cmath>

#include "eng/log.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"

float GradientShadow::stepDivisor() const {
    // Ten steps give a divisor of 9, so the fractions in SetupShadowComponents run from 0 to 1 and
    // take in both ends of the gradient.
    if (steps >= 2) return static_cast<float>(steps - 1);
    return 1.0f; // a single shadow sits at the full offset
}

void GradientShadow::Start() {
    _rectTransform = eng::Ref<eng::ui::RectTransform>(eng::ui::RectTransform::of(gameObject()));
    initialPosition = _rectTransform->anchoredPosition();
    if (steps < 2) eng::log::error("GradientShadow: needs at least 2 steps (" + gameObject().name + ")");
    SetupShadowComponents();
}

void GradientShadow::SetupShadowComponents() {
    shadowComponents.clear();
    for (int i = 0; i < steps; ++i) {
        auto* s = gameObject().AddComponent<eng::ui::Shadow>();
        const float f = static_cast<float>(i) / stepDivisor();
        s->effectColor = gradient.Evaluate(f);
        s->effectDistance = offset * f;
        s->useGraphicAlpha = useGraphicAlpha;
        shadowComponents.emplace_back(s);
    }
}

void GradientShadow::Update() {
    // The sine is moved from the range -1 to 1 into 0 to 1. The factor 4 makes one pulse last
    // about 1.57 seconds, and delay shifts its phase.
    SetOffsetProgress((std::sin((eng::time::time() + delay) * 4.0f) + 1.0f) * 0.5f);
}

float GradientShadow::CorrectedOffsetFactor() const {
    const auto n = static_cast<float>(shadowComponents.size());
    // Ten shadows give 0.9, one gives 0 and so no movement; an empty list must not reach the
    // division.
    return n > 0.0f ? (n - 1.0f) / n : 0.0f;
}

float GradientShadow::CameraSize() {
    if (!_cameraSize) {
        if (!_canvas)
            _canvas = eng::Ref<eng::ui::Canvas>(gameObject().GetComponentInParent<eng::ui::Canvas>());
        eng::render::Camera* cam = _canvas ? _canvas->worldCamera.get() : nullptr;
        if (!cam) eng::log::error("GradientShadow: its canvas has no camera (" + gameObject().name + ")");
        // The fallback of 1 is cached as well, so the error is logged once and a camera assigned
        // later is not picked up.
        _cameraSize = cam ? cam->orthographicSize : 1.0f;
    }
    return *_cameraSize;
}

void GradientShadow::SetOffsetProgress(float p) {
    // The element moves against the offset: 5 with ten shadows, p = 1 and a camera size of 1 moves
    // it 4.5 to the left.
    if (eng::ui::RectTransform* rt = _rectTransform.get())
        rt->setAnchoredPosition(initialPosition - offset * p * CameraSize() * CorrectedOffsetFactor());
    for (std::size_t k = 0; k < shadowComponents.size(); ++k)
        if (eng::ui::Shadow* s = shadowComponents[k].get())
            s->effectDistance = offset * (static_cast<float>(k + 1) / stepDivisor()) * p;
}
