/*
 * Puts sign-in, friend and leaderboard rules in front of the installed game service. Calls that
 * need a signed-in player go through GetAuthenticatedLocalUser, which throws before any request is
 * made, while ReportScore signs in by itself and then calls itself again. Answers arrive through
 * callbacks, and these read the player afresh from the service. Friend scores are matched against
 * the friends list held by the service, so that list has to be loaded first.
 */
#include "services/Social/BRVSocialGame.hpp"

#include "eng/app.hpp"
#include "framework/BRVDebug.hpp"

namespace BRV::Social::Game {

namespace {
GameService& service() { return GameService::Current(); }
} // namespace

void BRVSocialGame::AuthenticateAndLoadFriends(BoolCallback callback) {
    if (service().LocalUser().authenticated) {
        LoadUserFriends(std::move(callback));
        return;
    }
    service().Authenticate([callback = std::move(callback)](bool success) {
        if (success) {
            LoadUserFriends(callback);
            return;
        }
        BRVDebug::LogError("Authenticating user failed");
        if (callback) callback(false);
    });
}

void BRVSocialGame::LoadUserFriends(BoolCallback callback) {
    const GameServicePlayer& player = GetAuthenticatedLocalUser();
    // An empty list counts as not loaded yet, so a player without friends causes a new request on
    // each call. A filled list is answered within this call, before it returns.
    if (player.friends.empty()) {
        service().LoadFriends(std::move(callback));
        return;
    }
    if (callback) callback(true);
}

void BRVSocialGame::AuthenticateUserThen(BoolCallback callback) {
    service().Authenticate(std::move(callback));
}

void BRVSocialGame::ReportScore(std::int64_t score, const std::string& leaderboardIdentifier,
                                BoolCallback callback) {
    // In development the call ends here: the service is not contacted and the callback is not
    // called.
    if (eng::app::isDevelopment()) {
        BRVDebug::Log("[EDITOR] : Report score (", score, ") to '", leaderboardIdentifier, "'");
        return;
    }
    BRVDebug::Log("Reporting (", score, ") to '", leaderboardIdentifier, "'");
    if (service().LocalUser().authenticated) {
        // The lambda holds copies because the answer comes on a later frame, when the caller's
        // identifier string may be gone.
        service().ReportScore(
            score, leaderboardIdentifier, [score, leaderboardIdentifier, callback](bool success) {
                if (success)
                    BRVDebug::Log("Score (", score, ") reported to '", leaderboardIdentifier, "'");
                else
                    BRVDebug::LogError("Score (", score, ") failed to be reported to '",
                                       leaderboardIdentifier, "'");
                if (callback) callback(success);
            });
        return;
    }
    BRVDebug::Log("User not authenticated, authenticating...");
    // A successful sign-in runs the whole method again, which then takes the signed-in branch
    // above.
    service().Authenticate([score, leaderboardIdentifier, callback](bool success) {
        if (success)
            ReportScore(score, leaderboardIdentifier, callback);
        else
            BRVDebug::Log("ReportScore - user not auth'd, and failed to auth");
    });
}

Leaderboard BRVSocialGame::CreateFriendLeaderboard(const std::string& leaderboardIdentifier) {
    // Called for its exception alone; the returned player is not needed.
    GetAuthenticatedLocalUser();
    return Leaderboard{leaderboardIdentifier, LeaderboardUserScope::FriendsOnly};
}

void BRVSocialGame::GetFriendLeaderboardScores(const std::string& leaderboardIdentifier,
                                               UserScoresCallback callback) {
    GetAuthenticatedLocalUser();
    const Leaderboard leaderboard = CreateFriendLeaderboard(leaderboardIdentifier);
    BRVDebug::Log(leaderboard.ToString());
    service().LoadScores(
        leaderboard, [leaderboardIdentifier, callback](bool success, std::vector<LeaderboardScore> scores) {
            if (!success) {
                BRVDebug::LogError("Failed to load leaderboard", leaderboardIdentifier);
                return;
            }
            BRVDebug::Log("Leaderboard scores loaded", leaderboardIdentifier);
            // The friends are read when the scores arrive, so friends loaded in the meantime
            // count.
            const std::vector<UserProfile>& friends = service().LocalUser().friends;
            std::vector<BRVUserScore> kept;
            for (const LeaderboardScore& s : scores) {
                // Scores from a, b and c with friends c and a give a, then c: the leaderboard's
                // order wins. The player's own entry is dropped as well unless the player is in
                // the friends list. With the desktop service, which has no friends, the result is
                // therefore empty.
                if (std::optional<UserProfile> f = GetUserById(friends, s.userID))
                    kept.push_back({*f, s.value});
                else
                    BRVDebug::Log("[", leaderboardIdentifier, "] Score dropped because didn't match friends");
            }
            if (callback) callback(std::move(kept));
        });
}

// The reference points into the installed service, so it must not be kept across a change of
// service.
const GameServicePlayer& BRVSocialGame::GetAuthenticatedLocalUser() {
    const GameServicePlayer& player = service().LocalUser();
    if (!player.authenticated) throw UserNotAuthenticatedException();
    return player;
}

std::vector<std::string> BRVSocialGame::UsersToUserIds(const std::vector<UserProfile>& users) {
    std::vector<std::string> ids;
    ids.reserve(users.size());
    for (const UserProfile& u : users)
        ids.push_back(u.id);
    return ids;
}

std::optional<UserProfile> BRVSocialGame::GetUserById(const std::vector<UserProfile>& users,
                                                      const std::string& userId) {
    // Returns a copy of the first match, so the result does not depend on the list staying alive.
    for (const UserProfile& u : users)
        if (u.id == userId) return u;
    return std::nullopt;
}

} // namespace BRV::Social::Game
