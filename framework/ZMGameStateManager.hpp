// The game-state machine: the current and previous state and the one event that announces each change.
// Depends on: eng/events only, so every layer may read and listen to it (SetGameState is built with
// the game core, which tells the publisher).
#pragma once

#include <functional>

#include "eng/events.hpp"
#include "framework/ZMGameState.hpp"

class ZMGameStateManager {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        OnGameStateChange.clear();
        currentGameState = ZMGameState::Loading;
        previousGameState = ZMGameState::None;
    }

    using ZMGameStateEvent = std::function<void(ZMGameState gameState)>;

    // Raised with the new state after each change (GameState already reads the new one).
    static inline eng::Event<ZMGameState> OnGameStateChange;

    static ZMGameState GameState() { return currentGameState; }
    static ZMGameState PreviousGameState() { return previousGameState; }
    static bool IsGame() { return currentGameState == ZMGameState::Game; }
    static bool IsMenu() { return currentGameState == ZMGameState::Menu; }
    // The current state is `activeState`, or the game is still loading.
    static bool IsActiveState(ZMGameState activeState) {
        return currentGameState == activeState || currentGameState == ZMGameState::Loading;
    }
    // Changes the state: logs "GameState {0} => {1}", tells the publisher the icon size and raises
    // OnGameStateChange. Setting the current state again does nothing.
    static void SetGameState(ZMGameState newGameState);

    // The current state (Loading at start-up) and the state before the last change (None at first).
    // SetGameState is the one writer in the game.
    static inline ZMGameState currentGameState = ZMGameState::Loading;
    static inline ZMGameState previousGameState = ZMGameState::None;
};
