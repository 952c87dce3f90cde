// Ticks every registered BRVTimer once a frame; made on demand with the first timer and kept across
// scenes. Pauses every registered timer on the global Paused event and releases them at the end of the
// resume countdown (or on a restart). Depends on: PersistentInstance, BRVTimer.
#pragma once

#include <vector>

#include "framework/BRVTimer.hpp"
#include "framework/PersistentInstance.hpp"

class BRVTimerManager : public PersistentInstance<BRVTimerManager> {
  public:
    // Registers a timer once (creating the manager object "BRVTimerManager" when there is none).
    static void AddTimer(const BRVTimerPtr& timer);
    // Stops every registered timer and empties the list.
    static void RemoveAllTimers();

    void Update() override;
    void OnDestroy() override;

    // Marks every registered timer paused or not.
    void SetAllTimersPaused(bool paused);
    int TimerCount() const { return static_cast<int>(timers.size()); }

  protected:
    void Setup() override;

  private:
    void HandleGamePaused() { SetAllTimersPaused(true); }
    void HandleGameUnpaused() { SetAllTimersPaused(false); }
    void ClearAll();

    std::vector<BRVTimerPtr> timers;
    std::size_t i = 0;
    BRVTimerPtr timer;
    eng::Subscription pausedListener_, unpausedListener_, restartListener_;
};
