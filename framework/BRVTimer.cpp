/*
 * Adds up the dt of its ticks and calls back on the way and at the end. Create and Reuse both go
 * through Reset, which renews the settings and hands the timer to BRVTimerManager; the manager
 * then calls Update(dt) and drops the timer once `remove` is set. Pausing only skips ticks, so a
 * timer resumes where it stood.
 */
#include "framework/BRVTimer.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTimerManager.hpp"

BRVTimerPtr BRVTimer::Create(float duration, BRVTimerCallback onComplete, BRVTimerCallback onUpdate,
                             std::optional<bool> autoPause, bool alwaysAnimate, eng::Component* owner) {
    // The private constructor rules out make_shared, and a shared pointer must own the timer
    // before Reset calls shared_from_this.
    BRVTimerPtr t(new BRVTimer());
    t->_enabled = true;
    t->Reset(duration, std::move(onComplete), std::move(onUpdate), autoPause, alwaysAnimate, owner);
    return t;
}

void BRVTimer::Reuse(BRVTimerPtr& timer, float duration, BRVTimerCallback onComplete,
                     BRVTimerCallback onUpdate, std::optional<bool> autoPause, bool alwaysAnimate,
                     eng::Component* owner) {
    if (timer)
        timer->Reset(duration, std::move(onComplete), std::move(onUpdate), autoPause, alwaysAnimate, owner);
    else
        timer = Create(duration, std::move(onComplete), std::move(onUpdate), autoPause, alwaysAnimate, owner);
}

void BRVTimer::Reset(float duration, BRVTimerCallback onComplete, BRVTimerCallback onUpdate,
                     std::optional<bool> autoPause, bool alwaysAnimate, eng::Component* owner) {
    _finished = false;
    remove = false;
    progress = 0.0f;
    _runtime = 0.0f;
    _duration = duration;
    _onComplete = std::move(onComplete);
    _onUpdate = std::move(onUpdate);
    _enabled = true;
    alwaysAnimate_ = alwaysAnimate;
    isPaused = false;
    // Remembered apart from the reference, because an empty owner_ alone would not tell a timer
    // without an owner from one whose owner was destroyed.
    hasOwner_ = owner != nullptr;
    owner_ = eng::Ref<eng::Component>(owner);
    if (autoPause.value_or(false))
        EnableAutoPause();
    else if (autoPauseEnabled_)
        DisableAutoPause();
    BRVTimerManager::AddTimer(shared_from_this());
}

float BRVTimer::Progress() const {
    if (_duration <= 0.0f) return 1.0f;
    return std::clamp(_runtime / _duration, 0.0f, 1.0f);
}

void BRVTimer::EnableAutoPause() {
    if (autoPauseEnabled_) return;
    autoPauseEnabled_ = true;
    // The timer itself stores the subscriptions; a strong pointer in their callbacks would form a
    // cycle and keep it alive.
    std::weak_ptr<BRVTimer> self = weak_from_this();
    pausedListener_ = eng::subscribe(BRVGameEventManager::GamePaused, [self] {
        if (auto t = self.lock()) t->isPaused = true;
    });
    resumedListener_ = eng::subscribe(BRVGameEventManager::GameUnpauseCountdownComplete, [self] {
        if (auto t = self.lock()) t->isPaused = false;
    });
    restartListener_ = eng::subscribe(BRVGameEventManager::GameRestart, [self] {
        if (auto t = self.lock()) t->isPaused = false;
    });
}

void BRVTimer::DisableAutoPause() {
    if (!autoPauseEnabled_) return;
    pausedListener_.reset();
    resumedListener_.reset();
    restartListener_.reset();
    autoPauseEnabled_ = false;
}

void BRVTimer::Update(float dt) {
    if (!_enabled || isPaused) return;
    if (ownerGone()) {
        _enabled = false;
        remove = true;
        return;
    }
    _runtime += dt;
    progress = Progress();
    // Runs before the end is tested, so the last tick still reports: with a duration of 1 and two
    // ticks of 0.6, the second clamps 1.2 to progress 1, updates and then completes.
    if (_onUpdate) _onUpdate(*this);
    if (!_finished && _duration <= _runtime) {
        // These flags are set before the callback, so a Reset inside it clears them again and the
        // timer keeps its place in the manager's list.
        _enabled = false;
        _finished = true;
        remove = true;
        if (_onComplete) {
            // The callback may reset this timer (and so replace the stored callback): call a copy.
            BRVTimerCallback done = _onComplete;
            done(*this);
        }
    }
}

void BRVTimer::Update() { Update(eng::time::deltaTime()); }

std::string BRVTimer::ToString() const {
    return fmt::format("BRVTimer[ Duration:{0}, Progress:{1} IsAutoPauseEnabled:{2}]", _duration, Progress(),
                       autoPauseEnabled_ ? "True" : "False");
}
