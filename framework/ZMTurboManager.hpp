// The turbo flag (in memory only, off at every start) and its two events. Depends on: eng/events only,
// so the framework's statistics can read it.
#pragma once

#include "eng/events.hpp"

class ZMTurboManager {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        TurboMode = false;
        OnTurboModeActivated.clear();
        OnTurboModeDeactivated.clear();
    }

    // Whether turbo mode is on.
    static inline bool TurboMode = false;

    static inline eng::Event<> OnTurboModeActivated;
    static inline eng::Event<> OnTurboModeDeactivated;

    // Sets the flag, then raises OnTurboModeActivated.
    static void TriggerTurboModeActivated() {
        TurboMode = true;
        OnTurboModeActivated.raise();
    }
    // Clears the flag, then raises OnTurboModeDeactivated.
    static void TriggerTurboModeDeactivated() {
        TurboMode = false;
        OnTurboModeDeactivated.raise();
    }
};
