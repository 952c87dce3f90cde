// The world's static event hub: one event, raised once for each hat unlocked, on which every hat
// holder puts on its new best hat. Depends on: eng events.
#pragma once

#include "eng/events.hpp"

class ZMEventManager {
  public:
    using ZMEvent = eng::Event<>;

    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { OnHatUnlocked.clear(); }

    static inline ZMEvent OnHatUnlocked;

    // Raises OnHatUnlocked when it has listeners.
    static void TriggerOnHatUnlocked() {
        if (!OnHatUnlocked.empty()) OnHatUnlocked.raise();
    }
};
