/*
 * Times one play session and turns it into segmentation data. The static functions act on the
 * shared CurrentGameSession, of which StartSession allows one active at a time, and the object's
 * own methods keep the clock and call the OnStart, OnPause, OnUnpause and OnEnd hooks. Active time
 * is gathered in stretches: each pause or end adds the time since sessionLastActiveTime, and each
 * resume moves that mark. The totals live in BRVBasicData, so they are not tied to one session
 * object.
 */
#include "framework/Analytics/GameSession.hpp"

#include <ctime>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "framework/Analytics/Util.hpp"
#include "framework/BRVBasicData.hpp"

namespace BRV::Analytics {

GameSession::Clock::time_point GameSession::now() { return eng::app::deviceNow(); }

std::shared_ptr<GameSession> GameSession::Create() {
    auto s = std::make_shared<GameSession>();
    // Made current before Start runs, so OnStart already finds this session in CurrentGameSession.
    CurrentGameSession = s;
    return s;
}

int GameSession::TotalGameCount() { return BRVBasicData::GetInt(DataKey_TotalGameCount, 0); }
// Saves on every write, so a new total does not wait for a later save.
void GameSession::TotalGameCount(int v) {
    BRVBasicData::SetInt(DataKey_TotalGameCount, v);
    BRVBasicData::Save();
}
int GameSession::TotalSessionCount() { return BRVBasicData::GetInt(DataKey_TotalSessionCount, 0); }
void GameSession::TotalSessionCount(int v) {
    BRVBasicData::SetInt(DataKey_TotalSessionCount, v);
    BRVBasicData::Save();
}

void GameSession::Start(const std::string& action) {
    sessionStartAction = action;
    sessionStartTime = now();
    sessionLastActiveTime = sessionStartTime;
    IsActive = true;
    OnStart();
}

// A second call while paused changes nothing, so the same stretch is not added twice.
void GameSession::PauseClock() {
    if (isPaused) return;
    if (IsActive) sessionActiveDuration += now() - sessionLastActiveTime;
    isPaused = true;
}

void GameSession::ResumeClock() {
    if (!isPaused) return;
    if (IsActive) sessionLastActiveTime = now();
    isPaused = false;
}

// Counts an interruption and calls the hook on every call, whereas IsPaused(true) only stops the
// clock.
void GameSession::Pause() {
    ++sessionInterruptCount;
    PauseClock();
    OnPause();
}

void GameSession::Unpause() {
    ResumeClock();
    OnUnpause();
}

void GameSession::IsPaused(bool p) {
    if (p)
        PauseClock();
    else
        ResumeClock();
}

void GameSession::End(const std::string& action, bool isBestScore) {
    sessionEndAction = action;
    sessionEndTime = now();
    bestScoreSession = isBestScore;
    // A paused session has already added its last stretch, and adding again would count the break.
    // Started at 0, paused at 30, resumed at 50 and ended at 60, it has 30 + 10 = 40 active out of
    // a duration of 60.
    if (!isPaused) {
        sessionActiveDuration += sessionEndTime - sessionLastActiveTime;
        isPaused = true;
    }
    eng::log::info(fmt::format("GameSessionEnd: ActiveTime... {}", sessionActiveDuration.count()));
    // Cleared before OnEnd so that the hook can read sessionDuration, which gives 0 while the
    // session is active. The totals are raised first too, so data built in the hook includes this
    // session.
    IsActive = false;
    IsCompleted = true;
    TotalGameCount(TotalGameCount() + 1);
    TotalSessionCount(TotalSessionCount() + 1);
    OnEnd();
}

std::chrono::duration<double> GameSession::sessionDuration() const {
    if (IsActive) {
        eng::log::error("GameSession.sessionDuration cannot be accessed, the session is still active");
        return std::chrono::duration<double>(0);
    }
    return sessionEndTime - sessionStartTime;
}

SegmentationMap GameSession::AddDataToDictionary() {
    SegmentationMap d = SegmentationMap::object();
    d[Keys::EndAction] = sessionEndAction;
    const std::time_t t = Clock::to_time_t(sessionStartTime);
    std::tm tm{};
    localtime_r(&t, &tm);
    d[Keys::StartTime] = tm.tm_hour;
    d[Keys::ActiveDuration] = Util::GroupAsRange(static_cast<int>(sessionActiveDuration.count()), 10, 0);
    d[Keys::BestScore] = bestScoreSession;
    d[Keys::TotalSessionCount] = TotalSessionCount();
    return d;
}

SegmentationMap GameSession::GetSegmentationData(const std::vector<std::string>&) {
    return AddDataToDictionary();
}

void GameSession::StartSession(const std::string& startAction) {
    if (CurrentGameSession && CurrentGameSession->IsActive) {
        eng::log::error("GameSession - A session is already active.");
        return;
    }
    Create()->Start(startAction);
}

void GameSession::EndSession(const std::string& endAction, bool isBestScore) {
    if (!CurrentGameSession || !CurrentGameSession->IsActive) {
        eng::log::error("GameSession - There is not active GameSession");
        return;
    }
    CurrentGameSession->End(endAction, isBestScore);
}

void GameSession::PauseSession() {
    if (CurrentGameSession) CurrentGameSession->Pause();
}

void GameSession::UnpauseSession() {
    if (CurrentGameSession) CurrentGameSession->Unpause();
}

// Sets the stored session total back to 0 but leaves TotalGameCount alone. A current session is
// let go without End, so it adds to neither total.
void GameSession::Initialise() {
    TotalSessionCount(0);
    CurrentGameSession.reset();
}

} // namespace BRV::Analytics
