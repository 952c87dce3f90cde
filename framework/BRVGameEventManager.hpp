// The hub of the six global game events (Start, Over, Paused, Unpaused, UnpauseCountdownComplete,
// Restart). Raising one calls its listeners first and then updates the shared pause flag.
// Depends on: eng core/events and BRVTime only.
#pragma once

#include <functional>

#include "eng/core.hpp"
#include "eng/events.hpp"

class BRVGameEventManager : public eng::Behaviour {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        GameStart.clear();
        GameOver.clear();
        GamePaused.clear();
        GameUnpaused.clear();
        GameUnpauseCountdownComplete.clear();
        GameRestart.clear();
    }

    using GameEvent = std::function<void()>;

    static inline eng::Event<> GameStart;
    static inline eng::Event<> GameOver;
    static inline eng::Event<> GamePaused;
    static inline eng::Event<> GameUnpaused;
    static inline eng::Event<> GameUnpauseCountdownComplete;
    static inline eng::Event<> GameRestart;

    // Raises GameStart, then clears the pause flag.
    static void TriggerGameStart();
    // Raises GameOver; the pause flag is left as it was.
    static void TriggerGameOver();
    // Raises GamePaused, then sets the pause flag.
    static void TriggerGamePaused();
    // Raises GameUnpaused; the flag stays set through the resume countdown.
    static void TriggerGameUnpaused();
    // Raises GameUnpauseCountdownComplete, then clears the pause flag.
    static void TriggerGameUnpauseCountdownComplete();
    // Raises GameRestart, then clears the pause flag.
    static void TriggerGameRestart();
};
