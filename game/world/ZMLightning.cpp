/*
 * Plays a lightning strike as two independent tracks, a sprite flip-book that ends in a fade and
 * an optional light flash, and repeats strikes over the menu. The trigger reacts to turbo mode by
 * starting or stopping its loop, and each pass of that loop calls Flash on the lightning beside
 * it. Sprite index, alpha and timers are shared by strike and reset, so each new strike first
 * clears what the last one left behind.
 */
#include "game/world/ZMLightning.hpp"

#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVRandom.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMTurboManager.hpp"

// ----- ZMLightning -------------------------------------------------------------------------------

eng::render::SpriteRenderer* ZMLightning::spriteRenderer() {
    if (!_spriteRenderer)
        _spriteRenderer = eng::Ref<eng::render::SpriteRenderer>(GetComponent<eng::render::SpriteRenderer>());
    return _spriteRenderer.get();
}

void ZMLightning::Awake() {
    // The listener holds a reference it can test, not a bare pointer, so an event that comes after
    // the object has gone does nothing.
    eng::Ref<ZMLightning> self(this);
    restartListener_ = eng::subscribe(BRVGameEventManager::GameRestart, [self] {
        if (auto* l = self.get()) l->Reset();
    });
}

void ZMLightning::OnDestroy() {
    restartListener_.reset();
    if (flashTimer) flashTimer->Invalidate();
    if (fadeTimer) fadeTimer->Invalidate();
}

void ZMLightning::SetColorAlpha(float a) {
    if (eng::render::SpriteRenderer* r = spriteRenderer()) r->color = {1.0f, 1.0f, 1.0f, a};
}

void ZMLightning::SetSpriteWithIndex(int index) {
    eng::render::SpriteRenderer* r = spriteRenderer();
    if (!r) return;
    if (index < 0) {
        r->setEnabled(false);
        return;
    }
    if (index < static_cast<int>(spriteFrames.size())) {
        r->setEnabled(true);
        r->sprite = spriteFrames[static_cast<std::size_t>(index)];
    }
}

eng::Routine ZMLightning::LightOffAtEndOfFrame() {
    co_await eng::endOfFrame();
    if (eng::render::Light* l = flashLight.get()) l->intensity = 0.0f;
}

void ZMLightning::Reset() {
    // A fade still running would go on writing alpha after the reset.
    if (fadeTimer) fadeTimer->Invalidate();
    if (eng::render::Light* l = flashLight.get()) {
        l->intensity = 0.01f;
        // The light stays faintly on until the end of the frame and then goes out; the routine is
        // only started on an active object, so otherwise the light goes out here.
        if (gameObject().activeInHierarchy())
            eng::startRoutine(*this, LightOffAtEndOfFrame(), "LightOff");
        else
            l->intensity = 0.0f;
    }
    spriteAnimation = false;
    eng::stopRoutine(*this, "FlipBook");
    currentSpriteFrameIndex = -1;
    SetSpriteWithIndex(-1);
    SetColorAlpha(0.0f);
}

void ZMLightning::Flash(float duration) {
    TriggerAnimation();
    eng::render::Light* l = flashLight.get();
    // Without a light the sprites still play; only the flash is skipped.
    if (!l) return;
    BRVTimer::Reuse(
        flashTimer, 0.3f * duration,
        [this](BRVTimer&) {
            if (eng::render::Light* fl = flashLight.get()) fl->intensity = 0.0f;
        },
        [this](BRVTimer& t) {
            if (eng::render::Light* fl = flashLight.get()) fl->intensity = 1.0f - t.Progress();
        },
        std::nullopt, false, this);
}

void ZMLightning::TriggerAnimation() {
    currentSpriteFrameIndex = -1;
    SetSpriteWithIndex(-1);
    // Stopped before alpha goes back to 1, or the fade of the previous strike would dim the new
    // one.
    if (fadeTimer) fadeTimer->Invalidate();
    SetColorAlpha(1.0f);
    spriteAnimation = true;
    eng::stopRoutine(*this, "FlipBook");
    if (gameObject().activeInHierarchy()) eng::startRoutine(*this, FlipBook(), "FlipBook");
}

// With four frames at 0.03 s, the blank and the frames take 0.15 s, then the fade starts. An empty
// list goes from the blank straight to the fade.
eng::Routine ZMLightning::FlipBook() {
    SetSpriteWithIndex(currentSpriteFrameIndex);
    co_await eng::seconds(frameInterval);
    while (true) {
        ++currentSpriteFrameIndex;
        if (!spriteAnimation || currentSpriteFrameIndex >= static_cast<int>(spriteFrames.size())) break;
        SetSpriteWithIndex(currentSpriteFrameIndex);
        co_await eng::seconds(frameInterval);
    }
    FadeDown();
}

// The last frame stays enabled while it fades and is merely transparent afterwards; the next
// strike or reset hides it.
void ZMLightning::FadeDown() {
    spriteAnimation = false;
    BRVTimer::Reuse(
        fadeTimer, 0.7f, [this](BRVTimer&) { SetColorAlpha(0.0f); },
        [this](BRVTimer& t) { SetColorAlpha(1.0f - t.Progress()); }, true, false, this);
}

// ----- ZMLightningTrigger ------------------------------------------------------------------------

ZMLightning* ZMLightningTrigger::lightning() {
    if (!_lightning) _lightning = eng::Ref<ZMLightning>(GetComponent<ZMLightning>());
    return _lightning.get();
}

void ZMLightningTrigger::Awake() {
    eng::Ref<ZMLightningTrigger> self(this);
    onListener_ = eng::subscribe(ZMTurboManager::OnTurboModeActivated, [self] {
        if (auto* t = self.get()) t->TriggerAnimationWithDelay(0.5f);
    });
    offListener_ = eng::subscribe(ZMTurboManager::OnTurboModeDeactivated, [self] {
        // Ends the loop even in the middle of a wait. A strike under way plays out, as its routine
        // belongs to the lightning, not to the trigger.
        if (auto* t = self.get()) eng::stopRoutine(*t, "StrikeLoop");
    });
}

void ZMLightningTrigger::OnDestroy() {
    onListener_.reset();
    offListener_.reset();
}

void ZMLightningTrigger::TriggerAnimationWithDelay(float delay) {
    if (!gameObject().activeInHierarchy()) return;
    // Stopping the old loop first keeps one loop at a time when turbo mode is switched on again
    // quickly.
    eng::stopRoutine(*this, "StrikeLoop");
    eng::startRoutine(*this, StrikeLoop(delay), "StrikeLoop");
}

eng::Routine ZMLightningTrigger::StrikeLoop(float delay) {
    co_await eng::seconds(delay);
    // Tested only between strikes. Once it fails the loop is over, and coming back to the menu
    // does not resume it; TriggerAnimationWithDelay must be called again.
    while (ZMGameStateManager::IsMenu() && ZMTurboManager::TurboMode) {
        if (ZMLightning* l = lightning()) l->Flash(1.0f);
        co_await eng::seconds(BRVRandom::Spread(intervalBase, intervalSpread));
    }
}
