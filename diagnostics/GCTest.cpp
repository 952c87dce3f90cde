/*
 * Runs a chain of game-service requests and logs what comes back: sign-in with friends first,
 * then, from its callback, the local player, the friends and the scores of a test leaderboard. The
 * order matters, as the friends are read from the player's record once the sign-in request has
 * answered.
 */
#include "diagnostics/GCTest.hpp"

#include <string>

#include "framework/BRVDebug.hpp"
#include "services/Social/BRVSocialGame.hpp"
#include "services/Social/GameService.hpp"

namespace {
// A user named "Ann" with the id "42" reads "Ann (42)".
std::string describe(const BRV::Social::Game::UserProfile& p) { return p.userName + " (" + p.id + ")"; }
} // namespace

void GCTest::Start() {
    // The answer may arrive after this component is destroyed; the reference then yields null and
    // the chain stops.
    eng::Ref<GCTest> self(this);
    BRV::Social::Game::BRVSocialGame::AuthenticateAndLoadFriends([self](bool success) {
        if (GCTest* test = self.get()) test->OnAuthenticated(success);
    });
}

void GCTest::OnAuthenticated(bool success) {
    // The service's own record of the local player: it is there whether or not the sign-in succeeded.
    const GameServicePlayer& user = GameService::Current().LocalUser();
    BRVDebug::Log(success, describe(user.profile), static_cast<int>(user.friends.size()));
    for (const auto& f : user.friends)
        BRVDebug::Log(describe(f));
    // This callback captures nothing, so the scores are logged even if the component is gone by
    // then.
    GameService::Current().LoadScores(
        Leaderboard{kTestLeaderboard}, [](bool loaded, std::vector<LeaderboardScore> scores) {
            std::string list;
            // The separator goes before an entry unless the list is still empty: two scores give
            // "a=10, b=7", none gives "[]" in the log.
            for (const auto& s : scores)
                list += (list.empty() ? "" : ", ") + s.userID + "=" + std::to_string(s.value);
            BRVDebug::Log("leaderboard", loaded, "[" + list + "]", static_cast<int>(scores.size()));
        });
}

void GCTest::OnFriendsLoaded(const std::vector<BRV::Social::Game::UserProfile>& profiles) {
    BRVDebug::Log("There was ", static_cast<int>(profiles.size()), " profiles loaded");
    for (const auto& p : profiles)
        BRVDebug::Log("PROFILE NAME = ", p.userName);
}
