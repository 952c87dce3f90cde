/*
 * Keeps a best score per key in the key/value store and passes it on to the game service.
 * SaveScore raises the stored best and queues the key; ReportScore reads the store again at report
 * time, so the queue holds keys and no values. Sign-in and friend loading run through callbacks
 * that only log their outcome or start the next step.
 */
#include "services/Social/BRVGameScoreManager.hpp"

#include <cmath>
#include <limits>

#include "framework/BRVBasicData.hpp"
#include "framework/BRVDebug.hpp"

namespace {
GameService& service() { return GameService::Current(); }

// A stored float as a whole number for the leaderboard (rounded to nearest, even on a half; held within
// the 64-bit range, 0 for a value that is not a number).
std::int64_t wholeScore(float v) {
    if (!std::isfinite(v)) return v > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double r = std::nearbyint(static_cast<double>(v));
    // The limit lies just below 2^63 (about 9.223e18), because casting a double outside the 64-bit
    // range is undefined.
    if (r >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}
} // namespace

std::string BRVGameScoreManager::ScoreKey(const std::string& key) {
    return kBRVGameScoreManager_Prefix + "_" + key + "_" + kBRVgsm_Score;
}

float BRVGameScoreManager::StoredScore(const std::string& key) {
    return BRVBasicData::GetFloat(ScoreKey(key), 0.0f);
}

void BRVGameScoreManager::Setup() {
    // Only the queue is emptied; the stored bests stay.
    unreportedScoreKeys.clear();
    AuthenticateUser();
}

void BRVGameScoreManager::AuthenticateUser() {
    if (service().LocalUser().authenticated) return;
    service().Authenticate([](bool success) {
        if (!success) {
            BRVDebug::Log("Authentication failed");
            return;
        }
        BRVDebug::Log("Authentication successful");
        const GameServicePlayer& p = service().LocalUser();
        BRVDebug::Log("Username: " + p.profile.userName + "\nUser ID: " + p.profile.id +
                      "\nIsUnderage: " + (p.underage ? "True" : "False"));
        LoadFriends();
    });
}

void BRVGameScoreManager::LoadFriends() {
    if (!service().LocalUser().authenticated) return;
    service().LoadFriends([](bool success) {
        if (success)
            BRVDebug::Log("Loaded " + std::to_string(service().LocalUser().friends.size()) + " friends");
        else
            BRVDebug::Log("Loading friends failed");
    });
}

const GameServicePlayer& BRVGameScoreManager::LocalUser() { return service().LocalUser(); }

void BRVGameScoreManager::SaveScore(const std::string& key, float value) {
    // Written as a negation so that NaN, which compares false with everything, is turned away too.
    // With 100 stored, 100 changes nothing and 101 is stored and queued.
    if (!(value > StoredScore(key))) return;
    BRVBasicData::SetFloat(ScoreKey(key), value);
    BRVBasicData::Save();
    unreportedScoreKeys.push_back(key);
}

void BRVGameScoreManager::ReportScore(const std::string& key) {
    service().ReportScore(wholeScore(StoredScore(key)), "leaderboard_" + key, [](bool success) {
        BRVDebug::Log(success ? "Reported score successfully" : "Failed to report score");
    });
}

void BRVGameScoreManager::ReportUnreportedScores() {
    // Iterating over a copy keeps the loop valid if the queue changes during a report. A key
    // queued twice is reported twice, both times with its current best.
    const std::vector<std::string> keys = unreportedScoreKeys;
    for (const std::string& key : keys)
        ReportScore(key);
}
