/*
 * Plays the part of an online game service with two local JSON records, one for scores and one for
 * achievement progress. A report is compared with the kept value and written only when it is
 * higher; the outcome is then handed to a small coroutine that calls back on the next frame. Thus
 * a caller never sees its callback run inside the call that took it. The records are opened on
 * first use, and reading tolerates members of the wrong type by treating them as absent.
 */
#include "services/Social/DesktopGameService.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/routine.hpp"
#include "eng/trace.hpp"

namespace {
constexpr const char* kTrace = "gameservice";

// The function is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle once the routine is suspended.
eng::Routine answerOnNextFrame(std::function<void()> answer) {
    co_await eng::nextFrame();
    answer();
}

// Calls back with `success` on the next frame (a missing callback is simply not called).
void answerLater(GameService::ResultCallback callback, bool success) {
    if (!callback) return;
    eng::startRoutine(answerOnNextFrame([cb = std::move(callback), success] { cb(success); }),
                      "GameServiceAnswer");
}

// A kept member as a whole number / a number; none (and one log line) for a member of another shape.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& doc, const std::string& key,
                                        const std::string& path) {
    auto it = doc.find(key);
    // A missing key is the normal state before the first report, so it is not logged.
    if (it == doc.end()) return std::nullopt;
    // The JSON type decides, not the value: 5 is accepted, 5.0 is refused.
    if (it->is_number_integer()) return it->get<std::int64_t>();
    eng::log::warning("Game service: '" + key + "' in " + path + " is not a whole number; it is ignored");
    return std::nullopt;
}
std::optional<double> number(const nlohmann::json& doc, const std::string& key, const std::string& path) {
    auto it = doc.find(key);
    if (it == doc.end()) return std::nullopt;
    // Integers pass too, so a progress stored as 50 reads as 50.0.
    if (it->is_number() && std::isfinite(it->get<double>())) return it->get<double>();
    eng::log::warning("Game service: '" + key + "' in " + path + " is not a number; it is ignored");
    return std::nullopt;
}
} // namespace

std::string Leaderboard::ToString() const {
    return "Leaderboard(" + id + ", " +
           (userScope == LeaderboardUserScope::FriendsOnly ? "FriendsOnly" : "Global") + ")";
}

DesktopGameService::DesktopGameService(std::string folder) : folder_(std::move(folder)) {
    // This id also marks the player's own entry in LoadScores.
    player_.profile = {"local", "Local Player"};
    player_.authenticated = true;
}

std::string DesktopGameService::Folder() const {
    if (!folder_.empty()) return folder_;
    return (std::filesystem::path(eng::app::dataFolder()) / "GameService").string();
}

GameServiceRecord& DesktopGameService::Scores() {
    // The folder is resolved once, when the record is created; a later change of the data folder
    // does not move it.
    if (!scores_) scores_ = std::make_unique<GameServiceRecord>(Folder(), kScoresFile);
    return *scores_;
}

GameServiceRecord& DesktopGameService::Achievements() {
    if (!achievements_) achievements_ = std::make_unique<GameServiceRecord>(Folder(), kAchievementsFile);
    return *achievements_;
}

void DesktopGameService::Authenticate(ResultCallback callback) {
    eng::trace::record(kTrace, "Authenticate");
    player_.authenticated = true;
    answerLater(std::move(callback), true);
}

void DesktopGameService::LoadFriends(ResultCallback callback) {
    eng::trace::record(kTrace, "LoadFriends");
    // The friends list stays as it is; the answer only says whether the player is signed in.
    answerLater(std::move(callback), player_.authenticated);
}

void DesktopGameService::ReportScore(std::int64_t score, const std::string& leaderboardID,
                                     ResultCallback callback) {
    eng::trace::record(kTrace, fmt::format("ReportScore {} {}", score, leaderboardID));
    GameServiceRecord& r = Scores();
    const std::optional<std::int64_t> best = wholeNumber(r.Document(), leaderboardID, r.Path());
    bool ok = true;
    // With 500 kept, 400 or 500 writes nothing and still answers true, while 600 is saved and
    // answers with the result of the save. A kept member of the wrong type counts as none, so the
    // next report replaces it.
    if (!best || score > *best) {
        r.Document()[leaderboardID] = score;
        ok = r.Save();
    }
    answerLater(std::move(callback), ok);
}

void DesktopGameService::ReportProgress(const std::string& achievementID, double progress,
                                        ResultCallback callback) {
    eng::trace::record(kTrace, fmt::format("ReportProgress {} {}", achievementID, progress));
    // This must come before the clamp, which would let NaN through and turn infinity into 100.
    if (!std::isfinite(progress)) {
        eng::log::warning(fmt::format("Game service: progress {} for '{}' is not a number; not kept",
                                      progress, achievementID));
        answerLater(std::move(callback), false);
        return;
    }
    // 130 is kept as 100 and -5 as 0. A first report of 0 is still written, since nothing is kept
    // yet.
    progress = std::clamp(progress, 0.0, 100.0);
    GameServiceRecord& r = Achievements();
    const std::optional<double> kept = number(r.Document(), achievementID, r.Path());
    bool ok = true;
    if (!kept || progress > *kept) {
        r.Document()[achievementID] = progress;
        ok = r.Save();
    }
    answerLater(std::move(callback), ok);
}

void DesktopGameService::LoadScores(const Leaderboard& leaderboard, ScoresCallback callback) {
    eng::trace::record(kTrace, "LoadScores " + leaderboard.ToString());
    std::vector<LeaderboardScore> scores;
    GameServiceRecord& r = Scores();
    // The list has at most one entry, the local player's best; the leaderboard's scope does not
    // affect it. With nothing kept, the callback gets success and an empty list.
    if (auto best = wholeNumber(r.Document(), leaderboard.id, r.Path()))
        scores.push_back({player_.profile.id, *best});
    if (!callback) return;
    // The lambda is mutable so that the scores can be moved out to the callback, which works
    // because it runs once.
    eng::startRoutine(answerOnNextFrame([cb = std::move(callback), s = std::move(scores)]() mutable {
                          cb(true, std::move(s));
                      }),
                      "GameServiceAnswer");
}

void DesktopGameService::ShowLeaderboardUI() {
    eng::log::info("Game service: the leaderboard screen (the desktop has none to show)");
    eng::trace::record(kTrace, "ShowLeaderboardUI");
}

void DesktopGameService::ShowAchievementsUI() {
    eng::log::info("Game service: the achievements screen (the desktop has none to show)");
    eng::trace::record(kTrace, "ShowAchievementsUI");
}

// Goes through the same reading as ReportScore, so a member of the wrong type gives none and a log
// line here too.
std::optional<std::int64_t> DesktopGameService::BestScore(const std::string& leaderboardID) {
    GameServiceRecord& r = Scores();
    return wholeNumber(r.Document(), leaderboardID, r.Path());
}

std::optional<double> DesktopGameService::AchievementProgress(const std::string& achievementID) {
    GameServiceRecord& r = Achievements();
    return number(r.Document(), achievementID, r.Path());
}
