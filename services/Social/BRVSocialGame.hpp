// The framework's layer over the platform's game service: sign-in before it goes on, the player's
// friends, a score report with one retry after signing in, and a friends-only leaderboard whose scores
// it keeps only for known friends. Operations that need a signed-in player raise
// UserNotAuthenticatedException to their caller. Main thread only.
// Depends on: GameService, BRVDebug, eng app.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/Social/BRVScoreThreshold.hpp"
#include "services/Social/GameService.hpp"

namespace BRV::Social::Game {

class BRVSocialGame {
  public:
    using BoolCallback = std::function<void(bool)>;
    using UserScoresCallback = std::function<void(std::vector<BRVUserScore>)>;

    // Signs the player in when needed, then loads the friends; a failed sign-in logs and answers false.
    static void AuthenticateAndLoadFriends(BoolCallback callback);
    // Loads the friends when the list is empty, else answers true at once. Needs a signed-in player.
    static void LoadUserFriends(BoolCallback callback);
    // Asks the platform to sign the local player in.
    static void AuthenticateUserThen(BoolCallback callback);
    // Reports a score (in the development environment only logs it); signs in first when needed and
    // then tries once more. The callback (optional) hears the platform's answer.
    static void ReportScore(std::int64_t score, const std::string& leaderboardIdentifier,
                            BoolCallback callback = nullptr);
    // A friends-only leaderboard of that id. Needs a signed-in player.
    static Leaderboard CreateFriendLeaderboard(const std::string& leaderboardIdentifier);
    // The leaderboard's scores of the player's friends, in the leaderboard's order. Needs a signed-in
    // player; a failed load logs and calls nothing.
    static void GetFriendLeaderboardScores(const std::string& leaderboardIdentifier,
                                           UserScoresCallback callback);
    // The local player when signed in.
    static const GameServicePlayer& GetAuthenticatedLocalUser();
    static std::vector<std::string> UsersToUserIds(const std::vector<UserProfile>& users);
    static std::optional<UserProfile> GetUserById(const std::vector<UserProfile>& users,
                                                  const std::string& userId);
};

} // namespace BRV::Social::Game
