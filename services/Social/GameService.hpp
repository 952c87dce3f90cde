// The platform's game service as the game uses it: the local player (signed-in flag, id, name, underage
// flag, friends), signing in, loading friends, reporting scores and achievement progress, loading a
// leaderboard's scores, and the service's own leaderboard and achievements screens. Every answer comes
// exactly once, on a later frame. One service is installed at a time; the desktop's is the default.
// Depends on: BRVScoreThreshold (the user profile).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/Social/BRVScoreThreshold.hpp"

// The player signed in on this device, as the service reports it.
struct GameServicePlayer {
    BRV::Social::Game::UserProfile profile;
    bool authenticated = false;
    bool underage = false;
    std::vector<BRV::Social::Game::UserProfile> friends;
};

// Which players a leaderboard holds.
enum class LeaderboardUserScope { Global, FriendsOnly };

// A leaderboard as the service loads it.
struct Leaderboard {
    std::string id;
    LeaderboardUserScope userScope = LeaderboardUserScope::Global;
    // "Leaderboard(<id>, <scope>)", for the log.
    std::string ToString() const;
};

// One entry of a loaded leaderboard.
struct LeaderboardScore {
    std::string userID;
    std::int64_t value = 0;
};

class GameService {
  public:
    using ResultCallback = std::function<void(bool success)>;
    using ScoresCallback = std::function<void(bool success, std::vector<LeaderboardScore> scores)>;

    virtual ~GameService() = default;

    virtual const GameServicePlayer& LocalUser() const = 0;
    // Signs the local player in.
    virtual void Authenticate(ResultCallback callback) = 0;
    // Fills the local player's friends list.
    virtual void LoadFriends(ResultCallback callback) = 0;
    // Reports a score to the leaderboard of that id.
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardID,
                             ResultCallback callback) = 0;
    // Reports progress (0 to 100) towards the achievement of that id.
    virtual void ReportProgress(const std::string& achievementID, double progress,
                                ResultCallback callback) = 0;
    // Loads the scores of a leaderboard, in its order.
    virtual void LoadScores(const Leaderboard& leaderboard, ScoresCallback callback) = 0;
    // The service's own screens.
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;

    // The installed service (the desktop's unless another was installed).
    static GameService& Current();
    // Installs a service (tests, other platforms); nullptr goes back to the desktop's.
    static void Install(std::unique_ptr<GameService> service);
    // Forgets the installed service; the next Current makes a fresh desktop service.
    static void ResetStatics();
};
