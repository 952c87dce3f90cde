/*
 * Moves a narrow uv window across a strip that is clear except for a soft band in its middle, so a
 * glint crosses the image. timer drives the sweep and waitTimer the rest after it; Update switches
 * between them and writes the window to the image each frame.
 */
#include "game/screens/ZMShimmerMask.hpp"

#include <cmath>

#include "eng/log.hpp"
#include "eng/time.hpp"

eng::ui::RawImage* ZMShimmerMask::rawImage() {
    if (!rawImage_) rawImage_ = eng::Ref<eng::ui::RawImage>(GetComponent<eng::ui::RawImage>());
    return rawImage_.get();
}

std::shared_ptr<eng::render::Texture> ZMShimmerMask::SweepTexture() {
    constexpr int kWidth = 64;
    auto t = std::make_shared<eng::render::Texture>(kWidth, 1, eng::Color32{255, 255, 255, 0});
    for (int x = 0; x < kWidth; ++x) {
        // With 64 texels the band covers x = 27 to 36: alpha is about 114 beside the middle (x =
        // 31) and 26 at x = 27, and zero outside.
        const float d =
            std::fabs((static_cast<float>(x) + 0.5f) / kWidth - 0.5f) / 0.08f; // 0 in the band's middle
        const float a = d < 1.0f ? 0.45f * (1.0f - d * d) : 0.0f;
        t->SetPixel32(x, 0, {255, 255, 255, static_cast<unsigned char>(std::lround(a * 255.0f))});
    }
    t->Apply();
    return t;
}

ZMShimmerMask* ZMShimmerMask::AddTo(eng::Transform& parent, glm::vec2 size) {
    auto* go = eng::GameObject::Create("Shimmer", &parent);
    eng::ui::RectTransform::of(*go)->setSizeDelta(size);
    auto* raw = go->AddComponent<eng::ui::RawImage>();
    raw->texture = SweepTexture();
    raw->raycastTarget = false;
    return go->AddComponent<ZMShimmerMask>();
}

void ZMShimmerMask::Start() {
    uvRect = eng::ui::Rect{0.0f, 0.0f, width, 1.0f};
    if (!rawImage()) eng::log::warning("ZMShimmerMask: no raw image on " + gameObject().name);
}

void ZMShimmerMask::Update() {
    const float dt = eng::time::deltaTime();
    // With the defaults a sweep lasts 0.3 / 0.5 = 0.6 s while x runs from 0 to just past 1, then
    // rests 2 s.
    if (timer <= width) {
        timer += dt * speed;
        uvRect.x = width > 0.0f ? timer / width : 0.0f;
    } else {
        waitTimer += dt;
        if (waitTimer >= interval) timer = waitTimer = 0.0f;
    }
    if (eng::ui::RawImage* raw = rawImage()) raw->uvRect = uvRect;
}
