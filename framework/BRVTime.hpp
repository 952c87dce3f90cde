// The shared pause flag and the pause-aware frame time that the framework's timers run on.
// Depends on: eng/time only, so any layer may read it.
#pragma once

#include "eng/time.hpp"

class BRVTime {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { IsPaused = false; }

    // The shared pause flag: set by the global Paused event, cleared by Start,
    // UnpauseCountdownComplete and Restart (and directly by the loading screen and the menu).
    static inline bool IsPaused = false;

    // 0 while IsPaused is set, else the real duration of the last frame (time scale has no effect).
    static float unscaledDeltaTime() { return IsPaused ? 0.0f : eng::time::unscaledDeltaTime(); }

    // While paused: scaled game time since start-up; otherwise real time since start-up.
    static float unscaledTime() { return IsPaused ? eng::time::time() : eng::time::realtimeSinceStartup(); }
};
