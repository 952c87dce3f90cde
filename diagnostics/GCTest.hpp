// Exercises the platform's game service: signs in and loads the friends when it starts, logs the local
// player and each friend, then loads and logs the scores of a test leaderboard.
// Depends on: BRVSocialGame, GameService, BRVDebug, eng core.
#pragma once

#include <vector>

#include "eng/core.hpp"
#include "services/Social/BRVScoreThreshold.hpp"

class GCTest : public eng::Behaviour {
  public:
    GCTest() { setWantsUpdate(false); }
    static inline constexpr const char* kTestLeaderboard = "zumi.test.leaderboard";

    void Start() override;
    // Logs the count and each profile's user name (nothing calls it).
    void OnFriendsLoaded(const std::vector<BRV::Social::Game::UserProfile>& profiles);

  private:
    void OnAuthenticated(bool success);
};
