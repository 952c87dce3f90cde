// The numbers of one game's score: the score itself, the points added since the last landing, the
// best score the game started with (normal or turbo, as ZMStats reads it), the friends' score
// thresholds, and the saving of a new high score. Also the score-threshold set the manager owns and the
// small player-score record of the same family. A plain object owned by the game manager, made at each
// game start from the menu and reset on restart. Main thread only.
// Depends on: BRVScoreThreshold, ZMStats, the game manager's multiplier, IScoreEventResponder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/IScoreEventResponder.hpp"
#include "services/Social/BRVScoreThreshold.hpp"

// The score manager's thresholds: appended the same way as the base does.
class ZMScoreThresholdSet : public BRVScoreThresholdSet {
  public:
    void Add(std::shared_ptr<BRVScoreThreshold> scoreThreshold) override;
};

// A player's name and score (nothing in the game makes one).
class QVPlayerScore {
  public:
    QVPlayerScore(std::string playerName_, int score_) : score(score_), playerName(std::move(playerName_)) {}
    // Whether testScore is above this score.
    bool ScoreIsBetter(int testScore) const { return testScore > score; }

    std::int32_t score = 0;
    std::string playerName;
};

class QXScoreManager {
  public:
    // Points of one scored bounce before the multiplier.
    static constexpr std::int32_t kScore_Bounce = 1;

    // Keeps the responder (not owned; the game manager, which owns this manager) and resets.
    explicit QXScoreManager(IScoreEventResponder* newScoreEventResponder);

    // Score 0, the points not yet shown cleared, the best score read from the store (the turbo one
    // while turbo mode is on) and a new, empty threshold set.
    void Reset();

    std::int32_t Score() const { return score; }
    // Writing the score has no effect.
    void Score(std::int32_t) {}
    std::int32_t BestScore() const { return currentHighscore; }
    // Writing the best score has no effect.
    void BestScore(std::int32_t) {}
    std::int32_t ScoreAddedSinceLastBounce() const { return scoreAdded; }

    void AddPoints(int points, bool ignoreMultiplier) { AddScore(points, ignoreMultiplier); }
    // Adds points times the game's turbo-affected multiplier (1 with ignoreMultiplier); tells the
    // responder when the score passes the best score, completes the thresholds crossed. The score stays
    // within the 32-bit range.
    void AddScore(int points, bool ignoreMultiplier);
    // One bounce's points, scaled by the multiplier; the perfect flag does not change them.
    void OnBounce(bool wasPerfectBounce);
    // The points added since the last landing start from 0 again.
    void EndScoreRound() { scoreAdded = 0; }
    // A score above the best becomes the best and is stored at once (normal or turbo key); otherwise
    // nothing.
    void Save();
    // Adds a threshold at a friend's score, carrying the friend's profile.
    void AddUserScore(const BRV::Social::Game::BRVUserScore& userScore);

    IScoreEventResponder* scoreEventResponder = nullptr;
    std::int32_t score = 0;
    std::int32_t scoreAdded = 0;
    std::int32_t currentHighscore = 0;
    std::shared_ptr<ZMScoreThresholdSet> scoreThresholdSet;
};
