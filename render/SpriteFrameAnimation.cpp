/*
 * Turns a progress or a frame number, called directly or by message name, into the sprite shown;
 * SetProgress only works out the index and leaves the checks to SetFrame.
 */
#include "render/SpriteFrameAnimation.hpp"

#include <cmath>

#include "eng/log.hpp"

eng::render::SpriteRenderer* SpriteFrameAnimation::renderer() {
    // A renderer that was not found is looked up again on the next call.
    if (!renderer_) renderer_ = GetComponent<eng::render::SpriteRenderer>();
    return renderer_;
}

void SpriteFrameAnimation::SetProgress(float progress01) {
    // With 5 frames, 0.99 gives floor(3.96) = 3, so the last frame appears only at 1.
    SetFrame(static_cast<int>(std::floor(static_cast<float>(Count() - 1) * progress01)));
}

void SpriteFrameAnimation::SetFrame(int frame) {
    eng::render::SpriteRenderer* r = renderer();
    if (!r || frame < 0 || frame >= Count()) {
        eng::log::error("SpriteFrameAnimation on '" + gameObject().name + "' cannot show frame " +
                        std::to_string(frame) + " of " + std::to_string(Count()) +
                        (r ? "" : " without a sprite renderer"));
        return;
    }
    r->sprite = frames[static_cast<std::size_t>(frame)];
}

const eng::MessageTable& SpriteFrameAnimation::messageTable() const {
    static const eng::MessageTable table(
        eng::Behaviour::messageTable(),
        {{"SetProgress", &SpriteFrameAnimation::SetProgress}, {"SetFrame", &SpriteFrameAnimation::SetFrame}});
    return table;
}
