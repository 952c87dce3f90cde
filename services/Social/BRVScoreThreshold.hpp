// Score thresholds checked on every change of the game's score, a friend's leaderboard entry and the
// player's profile. Depends on: nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace BRV::Social::Game {
// The platform's user profile as the game reads it.
struct UserProfile {
    std::string id;
    std::string userName;
};
// The error of an operation that needs a signed-in player when there is none.
class UserNotAuthenticatedException : public std::runtime_error {
  public:
    UserNotAuthenticatedException() : std::runtime_error("User not authenticated") {}
};
// A friend's leaderboard entry.
struct BRVUserScore {
    UserProfile user;
    long long score = 0;
};
} // namespace BRV::Social::Game

class BRVScoreThreshold {
  public:
    using Callback = std::function<void(BRVScoreThreshold&)>;
    BRVScoreThreshold(int score_, Callback onComplete_) : score(score_), onComplete(std::move(onComplete_)) {}
    virtual ~BRVScoreThreshold() = default;

    // Completes it (once) when the score crosses `score` upwards.
    void Check(int previousScore, int newScore);
    // Marks it completed, then calls onComplete.
    void DidComplete();
    bool IsCompleted() const { return completed; }
    int Score() const { return score; }

    int score = 0;
    Callback onComplete;
    bool completed = false;
};

class BRVPlayerScoreThreshold : public BRVScoreThreshold {
  public:
    BRVPlayerScoreThreshold(int score_, std::optional<BRV::Social::Game::UserProfile> user_,
                            Callback onComplete_)
        : BRVScoreThreshold(score_, std::move(onComplete_)), user(std::move(user_)) {}
    BRVPlayerScoreThreshold(int score_, std::string userName_, Callback onComplete_)
        : BRVScoreThreshold(score_, std::move(onComplete_)), userName(std::move(userName_)) {}
    // The user's name when there is a user, else userName.
    std::string Username() const { return user ? user->userName : userName; }
    const std::optional<BRV::Social::Game::UserProfile>& User() const { return user; }

    std::optional<BRV::Social::Game::UserProfile> user;
    std::string userName = "PlayerName";
};

class BRVScoreThresholdSet {
  public:
    virtual ~BRVScoreThresholdSet() = default;
    // Appends.
    virtual void Add(std::shared_ptr<BRVScoreThreshold> t) { scoreThresholds.push_back(std::move(t)); }
    // Checks each in order and removes the completed ones.
    void Check(int previousScore, int newScore);
    std::vector<std::shared_ptr<BRVScoreThreshold>> scoreThresholds;
};
