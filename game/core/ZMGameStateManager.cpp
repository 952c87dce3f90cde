#include "game/core/ZMGameStateManager.hpp"

#include <string>

#include "eng/log.hpp"
#include "services/Fernhub.hpp"

const char* toString(ZMGameState s) {
    switch (s) {
    case ZMGameState::None: return "None";
    case ZMGameState::Menu: return "Menu";
    case ZMGameState::Game: return "Game";
    case ZMGameState::CoinRush: return "CoinRush";
    case ZMGameState::MoonReached: return "MoonReached";
    case ZMGameState::EndScreen: return "EndScreen";
    case ZMGameState::Loading: return "Loading";
    }
    static thread_local std::string number;
    number = std::to_string(static_cast<int>(s));
    return number.c_str();
}

void ZMGameStateManager::SetGameState(ZMGameState newGameState) {
    if (newGameState == currentGameState) return;
    eng::log::info(std::string("GameState ") + toString(currentGameState) + " => " + toString(newGameState));
    previousGameState = currentGameState;
    currentGameState = newGameState;
    Fernhub::SetIconSize(newGameState == ZMGameState::Menu ? Fernhub::IconSize::Large : Fernhub::IconSize::Small);
    OnGameStateChange.raise(newGameState);
}
