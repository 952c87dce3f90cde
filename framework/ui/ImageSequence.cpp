/*
 * Steps through a list of sprites in a routine that wraps round at the end. Play starts the
 * routine; Stop and Reset only clear isPlaying, which the loop reads between frames.
 */
#include "framework/ui/ImageSequence.hpp"

#include "eng/log.hpp"

void ImageSequence::Awake() {
    if (hideWhenInactive && !isPlaying)
        if (eng::ui::Image* i = Image()) i->setEnabled(false);
}

void ImageSequence::Start() {
    if (playOnAwake) Play();
}

void ImageSequence::Play() {
    if (isPlaying) return;
    // Checked before isPlaying is set, so Play can be called again once there are sprites.
    if (sprites.empty()) {
        eng::log::error("ImageSequence: no sprites to play on " + gameObject().name);
        return;
    }
    if (hideWhenInactive)
        if (eng::ui::Image* i = Image()) i->setEnabled(true);
    isPlaying = true;
    eng::stopRoutine(*this, "AnimationLoop"); // a loop left by Reset or Stop would step twice a frame
    eng::startRoutine(*this, AnimationLoop(), "AnimationLoop");
}

void ImageSequence::Stop() {
    isPlaying = false;
    if (hideWhenInactive)
        if (eng::ui::Image* i = Image()) i->setEnabled(false);
}

eng::Routine ImageSequence::AnimationLoop() {
    while (isPlaying) {
        // The wait comes first, so the first sprite appears one interval after Play.
        co_await eng::seconds(interval);
        NextFrame();
        UpdateImage();
    }
}

void ImageSequence::MoveFrame(int direction) {
    const int n = static_cast<int>(sprites.size());
    if (n == 0) return;
    // The second modulo brings negative results back into range: with 4 sprites, the starting -1
    // steps to 0, and a step of -6 from 0 gives 2.
    currentFrameIndex = ((currentFrameIndex + direction + n) % n + n) % n;
}

void ImageSequence::UpdateImage() {
    if (currentFrameIndex < 0 || currentFrameIndex >= static_cast<int>(sprites.size())) return;
    if (eng::ui::Image* i = Image()) i->sprite = sprites[static_cast<std::size_t>(currentFrameIndex)];
}
