// The best score per key, stored in the key/value store, with the keys whose best has risen since Setup
// waiting to be reported to the leaderboard "leaderboard_" + key. Main thread only.
// Depends on: BRVBasicData, BRVDebug, GameService.
#pragma once

#include <string>
#include <vector>

#include "services/Social/GameService.hpp"

class BRVGameScoreManager {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { unreportedScoreKeys.clear(); }

    static inline const std::string kBRVGameScoreManager_Prefix = "brvgsm";
    static inline const std::string kBRVgsm_Score = "score";
    static inline const std::string kBRVgsm_Reported = "reported";

    // Keys whose stored best score has risen since Setup (a key may be listed more than once).
    static inline std::vector<std::string> unreportedScoreKeys;

    // Empties the queue and signs the player in.
    static void Setup();
    // Signs the player in when needed and then loads the friends.
    static void AuthenticateUser();
    // Loads the friends of a signed-in player.
    static void LoadFriends();
    static const GameServicePlayer& LocalUser();
    // Stores value when it beats the key's stored best (0 when none; reading stores the 0), saves the
    // store at once and queues the key.
    static void SaveScore(const std::string& key, float value);
    // Reports the key's stored best, as a whole number, to "leaderboard_" + key.
    static void ReportScore(const std::string& key);
    // ReportScore for each queued key, in order (the queue is kept).
    static void ReportUnreportedScores();

    // The store key of a key's best score: "brvgsm_<key>_score".
    static std::string ScoreKey(const std::string& key);
    // The stored best score of a key.
    static float StoredScore(const std::string& key);
};
