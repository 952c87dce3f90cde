// Smooth changes of the engine's time scale: a linear ramp (ScaleTime) or a slow-motion dip
// (SlowMotion), on one shared framework timer that runs on the pause-aware real time. A new request
// first completes the running one (its final scale and its callback), then starts.
// Depends on: BRVTimer, eng time.
#pragma once

#include <functional>
#include <optional>

#include "framework/BRVTimer.hpp"

class BRVTimeFlow {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        timeScaleTimer = nullptr;
        fromTime = 1.0f;
        pendingCompletion = nullptr;
    }

    using BRVTimeFlowCallback = std::function<void()>;

    // Ramps the time scale linearly from `from` (default: the current scale) to `to` over `duration`
    // seconds; at the end the scale is exactly `to` and the callback runs.
    static void ScaleTime(float duration, float to, std::optional<float> from = std::nullopt,
                          BRVTimeFlowCallback callback = nullptr,
                          std::optional<bool> autoPause = std::nullopt);
    // Down to slowTimeScale over transitionDuration, holds slowDuration, back up to 1; then the callback.
    static void SlowMotion(float transitionDuration, float slowDuration, float slowTimeScale,
                           BRVTimeFlowCallback callback = nullptr,
                           std::optional<bool> autoPause = std::nullopt);
    // A request is running.
    static bool IsTimeFlowUpdating();

    static inline BRVTimerPtr timeScaleTimer;
    static inline float fromTime = 1.0f;

  private:
    static void CompleteRunning();
    // The running request's ending: its final scale and its callback.
    static inline std::function<void()> pendingCompletion;
};
