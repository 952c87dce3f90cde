// The game manager's side of the score and the per-game statistics: the score manager and the
// statistics the manager made for this game, its answer to a beaten best score, and the score label of
// the heads-up display. Without a game's score manager the score reads 0 and points go nowhere; without
// its statistics the counters go nowhere.
#include <algorithm>

#include "eng/log.hpp"
#include "framework/BRVDebug.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/ZMGameStats.hpp"

void QXGameManager::OnBeatHighscore(int newHighscore, int previousHighscore) {
    BRVDebug::Log("Beat Highscore, was", previousHighscore, "now", newHighscore);
}

int QXGameManager::Score() const { return scoreManager ? scoreManager->Score() : 0; }

// The points come already scaled by the multiplier (AddScore), so the score manager takes them as they are.
void QXGameManager::AddToScore(int points) {
    if (scoreManager) scoreManager->AddScore(points, true);
}

int QXGameManager::StatRushes() const { return gameStats ? gameStats->Rushes : 0; }

void QXGameManager::StatFireballsSpawned() {
    if (gameStats) ++gameStats->FireballsSpawned;
}

void QXGameManager::StatFireballsHit() {
    if (gameStats) ++gameStats->FireballsHit;
}

void QXGameManager::StatGameSpeed(float speed) {
    if (gameStats) gameStats->GameSpeed = std::max(gameStats->GameSpeed, speed);
}

void QXGameManager::StatMultiplierMax(int multiplier) {
    if (gameStats) gameStats->MultiplierMax = std::max(gameStats->MultiplierMax, multiplier);
}

int QXGameManager::StatBounceTotal() const { return gameStats ? gameStats->BounceTotal : 0; }
