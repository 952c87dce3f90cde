/*
 * Changes the game state and announces it, ignoring a change to the current state. Both state
 * fields are written before the event is raised, so listeners that read GameState() already see
 * the new one.
 */
#include "framework/ZMGameStateManager.hpp"

#include <string>

#include "eng/log.hpp"
#include "services/publisher/Fernhub.hpp"

void ZMGameStateManager::SetGameState(ZMGameState newGameState) {
    if (newGameState == currentGameState) return;
    eng::log::info(std::string("GameState ") + toString(currentGameState) + " => " + toString(newGameState));
    previousGameState = currentGameState;
    currentGameState = newGameState;
    Fernhub::SetIconSize(newGameState == ZMGameState::Menu ? Fernhub::IconSize::Large
                                                           : Fernhub::IconSize::Small);
    OnGameStateChange.raise(newGameState);
}
