/*
 * Fires a callback when a score change reaches or passes a threshold, and drops finished
 * thresholds from their set.
 */
#include "services/Social/BRVScoreThreshold.hpp"

void BRVScoreThreshold::Check(int previousScore, int newScore) {
    if (completed) return;
    // For a threshold of 100, 99 to 100 and 100 to 101 both pass; 100 to 100 does not.
    const bool passes =
        (previousScore <= score && newScore > score) || (previousScore < score && newScore >= score);
    if (passes) DidComplete();
}

void BRVScoreThreshold::DidComplete() {
    // Set before the callback, so a Check made from inside it returns at once.
    completed = true;
    if (onComplete) onComplete(*this);
}

void BRVScoreThresholdSet::Check(int previousScore, int newScore) {
    for (std::size_t i = 0; i < scoreThresholds.size();) {
        // The copied pointer keeps the threshold alive while its callback runs.
        auto t = scoreThresholds[i];
        if (t) t->Check(previousScore, newScore);
        if (!t || t->IsCompleted())
            scoreThresholds.erase(scoreThresholds.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}
