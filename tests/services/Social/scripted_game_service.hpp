// A game service for tests: its player's signed-in flag and its sign-in answer are set by the test, it
// answers at once and counts what it was asked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/Social/GameService.hpp"

namespace gameservicetest {

class ScriptedService : public GameService {
  public:
    struct Counts {
        int authenticate = 0, leaderboardUI = 0, achievementsUI = 0;
    };
    ScriptedService(bool signedIn, bool authSucceeds, std::shared_ptr<Counts> counts)
        : authSucceeds_(authSucceeds), counts_(std::move(counts)) {
        player_.authenticated = signedIn;
    }
    const GameServicePlayer& LocalUser() const override { return player_; }
    void Authenticate(ResultCallback callback) override {
        ++counts_->authenticate;
        player_.authenticated = authSucceeds_;
        callback(authSucceeds_);
    }
    void LoadFriends(ResultCallback callback) override { callback(false); }
    void ReportScore(std::int64_t, const std::string&, ResultCallback callback) override { callback(false); }
    void ReportProgress(const std::string&, double, ResultCallback callback) override { callback(false); }
    void LoadScores(const Leaderboard&, ScoresCallback callback) override { callback(false, {}); }
    void ShowLeaderboardUI() override { ++counts_->leaderboardUI; }
    void ShowAchievementsUI() override { ++counts_->achievementsUI; }

  private:
    bool authSucceeds_;
    std::shared_ptr<Counts> counts_;
    GameServicePlayer player_;
};

} // namespace gameservicetest
