/*
 * Slides a panel by interpolating its anchored position between two stored points. Start measures
 * the points, Show and Hide choose the direction and hand over to Begin, and Update moves the
 * panel each frame, then tells the screen that the slide ended. Start has to run first, since both
 * points are zero until then.
 */
#include "framework/ui/BRVScreenTransition.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVEase.hpp"

void BRVScreenTransition::Start() {
    eng::ui::Graphic* c = container.get();
    if (!c) {
        eng::log::error("UIContainer not set, is required");
        BRVDebug::BreakIf(true);
        return;
    }
    originalPosition = c->rectTransform().anchoredPosition();
    // A panel resting at (0, 0) with a height of 600 is parked at (0, -600).
    offScreenPosition = originalPosition - glm::vec2(0.0f, c->rectTransform().rect().height);
    Place(offScreenPosition);
}

BRVScreen* BRVScreenTransition::Screen() {
    if (!screen) {
        screen = eng::Ref<BRVScreen>(GetComponent<BRVScreen>());
        if (!screen) {
            eng::log::error("SCREEN IS MISSING!");
            BRVDebug::BreakIf(true);
        }
    }
    return screen.get();
}

void BRVScreenTransition::Show() {
    startPosition = offScreenPosition;
    endPosition = originalPosition;
    Begin(true);
}

void BRVScreenTransition::Hide() {
    startPosition = originalPosition;
    endPosition = offScreenPosition;
    Begin(false);
}

void BRVScreenTransition::Begin(bool isShow) {
    if (BRVScreen* s = Screen()) s->TransitionStart(isShow);
    isCurrentShow = isShow;
    // Progress is measured against this copy, so changing duration during a slide affects only the
    // next one.
    tickDuration = tickTimer = duration;
    Place(startPosition);
    animationEnabled = true;
}

void BRVScreenTransition::Update() {
    if (!animationEnabled) return;
    if (tickTimer <= 0.0f) {
        Place(endPosition);
        // Cleared before the callback, so a slide begun from within TransitionComplete stays
        // enabled.
        animationEnabled = false;
        if (BRVScreen* s = Screen()) s->TransitionComplete(isCurrentShow);
        return;
    }
    tickTimer = std::max(0.0f, tickTimer - eng::time::deltaTime());
    const float progress = tickDuration > 0.0f ? 1.0f - tickTimer / tickDuration : 1.0f;
    Place(startPosition + (endPosition - startPosition) * BRVEase::Ease(easing, progress));
}

void BRVScreenTransition::Place(glm::vec2 p) {
    if (eng::ui::Graphic* c = container.get()) c->rectTransform().setAnchoredPosition(p);
}
