// Presses by the first finger on things in the world over the game (the turbo lever, the promotion
// button): what a ray from the main camera meets under a screen point, and one frame of a press.
// Depends on: BRVModal, the screens by name, eng input/render/physics/log.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/input.hpp"

namespace screen_touch {

// The object a ray from the main camera through the screen point (pixels) meets first on the layers; none
// without a main camera or a hit.
eng::GameObject* ObjectAt(glm::vec2 screenPosition, int layerMask);

// The line a press logs when it begins, with whether a modal and the out-of-lives dialog show.
void LogTouchDown();

// One frame of a press by the first finger. Not pressed: a touch over the thing presses it (and logs).
// Pressed: a touch that ends (a lift; a cancel too when cancelEnds) lets go, and then taps when it is still
// over the thing; no touch left lets go without a tap.
template <class InBounds, class SetPressed, class Tap>
void TrackFirstTouch(bool pressed, bool cancelEnds, InBounds&& inBounds, SetPressed&& setPressed, Tap&& tap) {
    using eng::input::TouchPhase;
    if (eng::input::touchCount() == 0) {
        if (pressed) setPressed(false);
        return;
    }
    const eng::input::Touch t = eng::input::getTouch(0);
    if (!pressed) {
        if (inBounds(t.position)) {
            LogTouchDown();
            setPressed(true);
        }
        return;
    }
    if (t.phase == TouchPhase::Ended || (cancelEnds && t.phase == TouchPhase::Canceled)) {
        setPressed(false);
        if (inBounds(t.position)) tap();
    }
}

} // namespace screen_touch
