// What the game screens ask of neighbours that are not in the game yet: the notification badge. Every hook is
// listed in the awaited-hook table with the operation that will replace it, so the game names each unset one
// at start-up. Each call goes to its hook when one is installed; otherwise it logs one line and takes its
// neutral fallback, and a call with a completion always completes it. Depends on: eng core, events and
// animation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/events.hpp"

struct ScreenServices {
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();
    // Lists every hook below that waits for an owner not built yet in the awaited-hook table.
    static void RegisterAwaitedHooks();

    using Callback = std::function<void()>;

    // ----- hooks (each awaits its owner, listed in the awaited-hook table; tests may stand in) -----
    // Removes the app's notification badge.
    static inline std::function<void()> removeNotificationBadge;

    // ----- the calls with their fallbacks ----------------------------------------------------------
    static void RemoveNotificationBadge();
};
