// The bridge between the game manager and the score manager and per-game statistics. Until a game has
// made them the score reads 0 and points and counters go nowhere.
#include "game/core/QXGameManager.hpp"

int QXGameManager::Score() const { return 0; }
void QXGameManager::AddToScore(int points) { (void)points; }
int QXGameManager::StatRushes() const { return 0; }
void QXGameManager::StatFireballsSpawned() {}
void QXGameManager::StatFireballsHit() {}
void QXGameManager::StatGameSpeed(float speed) { (void)speed; }
void QXGameManager::StatMultiplierMax(int multiplier) { (void)multiplier; }
int QXGameManager::StatBounceTotal() const { return 0; }
bool QXGameManager::HeadsUpDisplayLoaded() const { return false; }
