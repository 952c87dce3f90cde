/*
 * Runs an endless blink loop: Restart starts a wait, the wait starts Blink, and the blink timer's
 * completion calls Restart again. One round lasts interval plus duration, 3.15 s with the
 * defaults. Enabling the object or restarting the game also enters through Restart.
 */
#include "game/core/ZMEyeBlinker.hpp"

#include "framework/BRVGameEventManager.hpp"
#include "game/core/AngleUtil.hpp"

void ZMEyeBlinker::Start() {
    started_ = true;
    eng::Ref<ZMEyeBlinker> self(this);
    // A restart may drop the blink timer: start the loop again.
    restartListener_ = eng::subscribe(BRVGameEventManager::GameRestart, [self] {
        if (auto* b = self.get(); b && b->isActiveAndEnabled()) b->Restart();
    });
    Restart();
}

void ZMEyeBlinker::OnEnable() {
    // An enable before Start is skipped, as Start begins the loop itself.
    if (started_) Restart();
}

void ZMEyeBlinker::OnDestroy() {
    restartListener_.reset();
    if (blinkTimer) blinkTimer->Invalidate();
}

void ZMEyeBlinker::Restart() {
    // Both the timer and the waiting routine are stopped first, so two loops never run side by
    // side. The scale is then reset because a blink may have been cut off halfway.
    if (blinkTimer) blinkTimer->Invalidate();
    eng::stopRoutine(*this, "WaitAndBlink");
    transform().localScale = startScale;
    eng::startRoutine(*this, WaitAndBlink(), "WaitAndBlink");
}

eng::Routine ZMEyeBlinker::WaitAndBlink() {
    co_await eng::seconds(interval);
    Blink();
}

void ZMEyeBlinker::Blink() {
    eng::Ref<ZMEyeBlinker> self(this);
    BRVTimer::Reuse(
        blinkTimer, duration,
        [self](BRVTimer&) {
            if (auto* b = self.get()) b->Restart();
        },
        [self](BRVTimer& t) {
            auto* b = self.get();
            if (!b) return;
            // PingPong rises to 0.5 and falls back, and doubling makes that 0 to 1 to 0: progress
            // 0.25 gives 0.5, 0.5 gives 1 (endScale) and 0.75 gives 0.5 again.
            const float k = 2.0f * angle_util::PingPong(t.Progress(), 0.5f);
            b->transform().localScale = b->startScale + (b->endScale - b->startScale) * k;
        },
        std::nullopt, false, this);
}
