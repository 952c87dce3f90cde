/*
 * Shows one frame of a strip by scaling the main texture once in Start and then moving only its
 * offset. SetProgress counts frames from the top and hands SetFrame the matching number from the
 * bottom.
 */
#include "render/TextureSheetAnimation.hpp"

#include <algorithm>
#include <cmath>

#include "eng/log.hpp"

eng::render::Renderer* TextureSheetAnimation::renderer() {
    if (!renderer_) renderer_ = GetComponent<eng::render::Renderer>();
    return renderer_;
}

void TextureSheetAnimation::Start() {
    if (frameCount < 1) {
        eng::log::error("TextureSheetAnimation on '" + gameObject().name +
                        "' needs at least one frame; using 1");
        frameCount = 1;
    }
    if (eng::render::Renderer* r = renderer())
        if (auto m = r->material()) m->setMainTextureScale({1.0f, 1.0f / static_cast<float>(frameCount)});
    SetProgress(0.0f);
}

void TextureSheetAnimation::SetProgress(float progress) {
    // frameCount is public and may change after Start; SetFrame makes the same check because
    // FrameToFloat divides by it.
    if (frameCount < 1) return;
    // nearbyint rounds a half to the even integer
    const int r = static_cast<int>(
        std::nearbyint(std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(frameCount - 1)));
    // With 10 frames, progress 0.5 gives 4.5, rounded to 4, so frame 5 from the bottom and offset
    // 0.5.
    SetFrame(frameCount - r - 1);
}

void TextureSheetAnimation::SetFrame(int frame) {
    eng::render::Renderer* r = renderer();
    auto m = r ? r->material() : nullptr;
    if (!m || frameCount < 1) return;
    m->setMainTextureOffset({0.0f, FrameToFloat(frame)});
}

const eng::MessageTable& TextureSheetAnimation::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"SetProgress", &TextureSheetAnimation::SetProgress},
                                          {"SetFrame", &TextureSheetAnimation::SetFrame}});
    return table;
}
