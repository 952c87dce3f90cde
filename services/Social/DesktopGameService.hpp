// The desktop's game service: the local player is signed in and has no friends; scores (the best per
// leaderboard) and achievement progress (the highest per achievement) are kept in two records of the
// data folder, GameService/scores.json and GameService/achievements.json, read at the first call that
// needs them; showing the service's own screens only logs. Every call leaves one trace line
// ("gameservice <call> <arguments>") and answers exactly once, on the next frame.
// Depends on: GameService, GameServiceRecord, eng app/log/trace/routine.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/Social/GameService.hpp"
#include "services/Social/GameServiceRecord.hpp"

class DesktopGameService : public GameService {
  public:
    // The records live in `folder` ("" = <data folder>/GameService, taken at the first call that needs it).
    explicit DesktopGameService(std::string folder = {});

    const GameServicePlayer& LocalUser() const override { return player_; }
    void Authenticate(ResultCallback callback) override;
    void LoadFriends(ResultCallback callback) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardID, ResultCallback callback) override;
    void ReportProgress(const std::string& achievementID, double progress, ResultCallback callback) override;
    void LoadScores(const Leaderboard& leaderboard, ScoresCallback callback) override;
    void ShowLeaderboardUI() override;
    void ShowAchievementsUI() override;

    // The kept best score of a leaderboard / progress of an achievement (none when nothing is kept).
    std::optional<std::int64_t> BestScore(const std::string& leaderboardID);
    std::optional<double> AchievementProgress(const std::string& achievementID);

    static constexpr const char* kScoresFile = "scores.json";
    static constexpr const char* kAchievementsFile = "achievements.json";

  private:
    GameServiceRecord& Scores();
    GameServiceRecord& Achievements();
    std::string Folder() const;

    std::string folder_;
    GameServicePlayer player_;
    std::unique_ptr<GameServiceRecord> scores_, achievements_;
};
