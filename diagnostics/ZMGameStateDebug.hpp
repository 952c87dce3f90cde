// Developer component that sets its configured game state when it starts. Depends on: ZMGameStateManager.
#pragma once

#include "eng/core.hpp"
#include "framework/ZMGameStateManager.hpp"

class ZMGameStateDebug : public eng::Behaviour {
  public:
    ZMGameState gameState = ZMGameState::Game;
    void Start() override { ZMGameStateManager::SetGameState(gameState); }
};
