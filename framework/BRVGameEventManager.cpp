#include "framework/BRVGameEventManager.hpp"

#include "framework/BRVTime.hpp"

void BRVGameEventManager::TriggerGameStart() {
    GameStart.raise();
    BRVTime::IsPaused = false;
}

void BRVGameEventManager::TriggerGameOver() { GameOver.raise(); }

void BRVGameEventManager::TriggerGamePaused() {
    GamePaused.raise();
    BRVTime::IsPaused = true;
}

void BRVGameEventManager::TriggerGameUnpaused() { GameUnpaused.raise(); }

void BRVGameEventManager::TriggerGameUnpauseCountdownComplete() {
    GameUnpauseCountdownComplete.raise();
    BRVTime::IsPaused = false;
}

void BRVGameEventManager::TriggerGameRestart() {
    GameRestart.raise();
    BRVTime::IsPaused = false;
}
