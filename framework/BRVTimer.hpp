// The framework's one-shot timer with progress and callbacks. Timers are shared objects ticked once a
// frame by BRVTimerManager: ordinary ones on the pause-aware real time (BRVTime), always-animate ones
// on the real frame time. Keep one per animation and restart it with BRVTimer::Reuse.
// Depends on: BRVGameEventManager, BRVTime, eng core.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/IPauseable.hpp"

class BRVTimer;
using BRVTimerPtr = std::shared_ptr<BRVTimer>;
using BRVTimerCallback = std::function<void(BRVTimer&)>;

class BRVTimer : public IAutoPauseable, public IPauseable, public std::enable_shared_from_this<BRVTimer> {
  public:
    // Makes a running timer and registers it (it ticks from the next manager tick). `owner`, when
    // given, ties the timer to a component: once that component is destroyed the timer stops
    // without calling back.
    static BRVTimerPtr Create(float duration, BRVTimerCallback onComplete = nullptr,
                              BRVTimerCallback onUpdate = nullptr,
                              std::optional<bool> autoPause = std::nullopt, bool alwaysAnimate = false,
                              eng::Component* owner = nullptr);
    // Restarts the timer held in `timer`, or makes one there when it holds none.
    static void Reuse(BRVTimerPtr& timer, float duration, BRVTimerCallback onComplete = nullptr,
                      BRVTimerCallback onUpdate = nullptr, std::optional<bool> autoPause = std::nullopt,
                      bool alwaysAnimate = false, eng::Component* owner = nullptr);

    BRVTimer(const BRVTimer&) = delete;
    BRVTimer& operator=(const BRVTimer&) = delete;

    // Restarts from 0 with new settings and registers the timer once.
    void Reset(float duration, BRVTimerCallback onComplete = nullptr, BRVTimerCallback onUpdate = nullptr,
               std::optional<bool> autoPause = std::nullopt, bool alwaysAnimate = false,
               eng::Component* owner = nullptr);

    // runtime / duration clamped to 0..1 (1 for a duration of 0 or less).
    float Progress() const;
    float GetProgress() const { return Progress(); }
    float InverseProgress() const { return 1.0f - Progress(); }
    float Runtime() const { return _runtime; }
    float Duration() const { return _duration; }
    // Enabled and not finished (a paused timer still counts as running).
    bool IsRunning() const { return _enabled && !_finished; }
    bool IsComplete() const { return _finished; }

    bool AlwaysAnimate() const { return alwaysAnimate_; }
    void AlwaysAnimate(bool a) { alwaysAnimate_ = a; }
    bool IsPaused() const override { return isPaused; }
    void IsPaused(bool p) override { isPaused = p; }
    bool IsAutoPauseEnabled() const override { return autoPauseEnabled_; }
    void IsAutoPauseEnabled(bool e) override { autoPauseEnabled_ = e; }
    // Listens to the global Paused / UnpauseCountdownComplete (and Restart) events itself.
    void EnableAutoPause() override;
    void DisableAutoPause() override;

    // One tick of dt seconds (see the manager for which clock).
    void Update(float dt);
    // One tick on the engine's scaled frame time.
    void Update();
    // Stops where it is, without the completion callback; stays registered until reset.
    void Invalidate() { _enabled = false; }
    // "BRVTimer[ Duration:{0}, Progress:{1} IsAutoPauseEnabled:{2}]".
    std::string ToString() const;

    // Set just before the completion callback; the manager then drops the timer.
    bool remove = false;
    // The last computed progress.
    float progress = 0.0f;

  private:
    friend class BRVTimerManager;
    BRVTimer() = default;
    // Whether the tied owner is gone (the timer then stops silently).
    bool ownerGone() const { return hasOwner_ && !owner_; }

    float _duration = 0.0f;
    float _runtime = 0.0f;
    bool _enabled = false;
    bool _finished = false;
    BRVTimerCallback _onComplete;
    BRVTimerCallback _onUpdate;
    bool alwaysAnimate_ = false;
    bool isPaused = false;
    bool autoPauseEnabled_ = false;
    bool registered_ = false;
    bool hasOwner_ = false;
    eng::Ref<eng::Component> owner_;
    eng::Subscription pausedListener_, resumedListener_, restartListener_;
};
