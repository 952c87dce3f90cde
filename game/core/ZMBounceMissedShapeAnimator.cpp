/*
 * Moves a missed shape along an arc with one reusable timer and then either reports back or
 * destroys the object. Run records the start pose and starts the flight; Remove destroys at once
 * when no flight is running, or else puts itself in place of the completion callback. The start
 * position is taken once, so a repeated Run leaves from the same place.
 */
#include "game/core/ZMBounceMissedShapeAnimator.hpp"

#include <cmath>

#include "eng/log.hpp"
#include "framework/BRVEase.hpp"

void ZMBounceMissedShapeAnimator::Start() { EnsureStarted(); }

// Called from both Start and Run, since Run may come before Start; the flag keeps a later call
// from taking a position in mid-flight as the start.
void ZMBounceMissedShapeAnimator::EnsureStarted() {
    if (started_) return;
    started_ = true;
    startPosition = transform().position();
    moveAmount = {-10.0f, 0.0f, -3.0f};
}

void ZMBounceMissedShapeAnimator::OnDestroy() {
    if (animationTimer) animationTimer->Invalidate();
}

void ZMBounceMissedShapeAnimator::Run(std::function<void()> callback) {
    EnsureStarted();
    onComplete = std::move(callback);
    // The spin below builds on the current rotation, so a second run would begin tilted without
    // this reset.
    if (startRotation)
        transform().setRotation(*startRotation);
    else
        startRotation = transform().rotation();
    eng::Ref<ZMBounceMissedShapeAnimator> self(this);
    BRVTimer::Reuse(
        animationTimer, 0.7f,
        [self](BRVTimer&) {
            auto* a = self.get();
            if (!a) return;
            a->transform().setPosition(a->startPosition + a->moveAmount);
            if (a->onComplete) {
                // Called through a copy because the callback may call Remove, which can assign
                // onComplete; replacing a std::function while it runs would destroy the code being
                // executed.
                auto cb = a->onComplete;
                cb();
            }
        },
        [self](BRVTimer& t) {
            auto* a = self.get();
            if (!a) return;
            const float p = t.Progress();
            // x and z move linearly while y follows the arc: at p = 0.5 the shape is 5 units along
            // -x and 1.5 along -z from its start.
            a->transform().setPosition({a->startPosition.x + a->moveAmount.x * p,
                                        a->startPosition.y + 4.5f * BRVEase::Arc(p),
                                        a->startPosition.z + a->moveAmount.z * p});
            a->transform().setRotation(a->transform().rotation() * eng::eulerToQuat({3.0f, -2.0f, 1.0f}));
        },
        std::nullopt, false, this);
}

void ZMBounceMissedShapeAnimator::Remove() {
    if (!animationTimer || !animationTimer->IsRunning()) {
        eng::log::info("MissedShapeAnimator - _Remove");
        if (animationTimer) animationTimer->Invalidate();
        animationTimer.reset();
        eng::Destroy(&gameObject());
        return;
    }
    eng::Ref<ZMBounceMissedShapeAnimator> self(this);
    // Replaces the callback given to Run, which is then not called. When the flight ends, Remove
    // runs again and takes the branch above.
    onComplete = [self] {
        if (auto* a = self.get()) a->Remove();
    };
    eng::log::info("_Remove called when timer complete - " + animationTimer->ToString());
}
