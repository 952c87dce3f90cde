#include "game/core/QXScoreManager.hpp"

#include <algorithm>
#include <limits>

#include "framework/ZMStats.hpp"
#include "game/core/QXGameManager.hpp"

namespace {
// a + b within the 32-bit range (a score never wraps round to a negative one).
std::int32_t saturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(a + b, lo, hi));
}

std::int32_t clampToInt(long long v) {
    return static_cast<std::int32_t>(std::clamp<long long>(v, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

// Whether this step beats the best: from at most the best to above it. A score that only reaches the
// best ties it; the upward crossing test that also counts reaching it would tell the responder twice in
// one game (on reaching the best, then on passing it). Whole numbers, so large scores compare exactly.
bool beatsBest(std::int32_t oldValue, std::int32_t newValue, std::int32_t best) {
    return oldValue <= best && newValue > best;
}
} // namespace

void ZMScoreThresholdSet::Add(std::shared_ptr<BRVScoreThreshold> scoreThreshold) {
    scoreThresholds.push_back(std::move(scoreThreshold));
}

QXScoreManager::QXScoreManager(IScoreEventResponder* newScoreEventResponder)
    : scoreEventResponder(newScoreEventResponder) {
    Reset();
}

void QXScoreManager::Reset() {
    score = 0;
    // Points of the last game that were never shown must not appear as the first landing's gain.
    scoreAdded = 0;
    currentHighscore = ZMStats::HighScore();
    scoreThresholdSet = std::make_shared<ZMScoreThresholdSet>();
}

void QXScoreManager::AddScore(int points, bool ignoreMultiplier) {
    const std::int64_t factor = ignoreMultiplier ? 1 : QXGameManager::ScoreMultiplierTurboAffected();
    const std::int64_t added = static_cast<std::int64_t>(points) * factor;
    scoreAdded = saturatingAdd(scoreAdded, added);
    const std::int32_t newScore = saturatingAdd(score, added);
    if (beatsBest(score, newScore, currentHighscore) && scoreEventResponder)
        scoreEventResponder->OnBeatHighscore(newScore, currentHighscore);
    if (scoreThresholdSet) scoreThresholdSet->Check(score, newScore);
    score = newScore;
}

void QXScoreManager::OnBounce(bool wasPerfectBounce) {
    (void)wasPerfectBounce;
    AddScore(kScore_Bounce, false);
}

void QXScoreManager::Save() {
    if (score <= currentHighscore) return;
    currentHighscore = score;
    ZMStats::HighScore(score);
}

void QXScoreManager::AddUserScore(const BRV::Social::Game::BRVUserScore& userScore) {
    if (!scoreThresholdSet) scoreThresholdSet = std::make_shared<ZMScoreThresholdSet>();
    scoreThresholdSet->Add(std::make_shared<BRVPlayerScoreThreshold>(
        clampToInt(userScore.score), userScore.user, [](BRVScoreThreshold&) {}));
}
