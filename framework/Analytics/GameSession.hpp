// One game's session record: start and end actions and times, active time without pauses, the count
// of interruptions, and the stored total game and session counts. Depends on: Event, BRVBasicData.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/Analytics/Event.hpp"
#include "framework/IPauseable.hpp"

namespace BRV::Analytics {

class GameSession : public ISegmentable, public ISegmentableFilter, public IPauseable {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { CurrentGameSession.reset(); }

    using Clock = std::chrono::system_clock;

    static inline const std::string SessionStartPlay = "play";
    static inline const std::string SessionStartRestart = "restart";
    static inline const std::string SessionEndComplete = "complete";
    static inline const std::string SessionEndRestart = "restart";
    static inline const std::string SessionEndQuit = "quit";
    static inline const std::string DataKey_TotalGameCount = "brv_gamesession_total_game_count";
    static inline const std::string DataKey_TotalSessionCount = "brv_gamesession_total_session_count";

    struct Keys {
        static inline const std::string StartAction = "start_action";
        static inline const std::string EndAction = "end_action";
        static inline const std::string StartTime = "start_time";
        static inline const std::string EndTime = "end_time";
        static inline const std::string Duration = "duration";
        static inline const std::string ActiveDuration = "active_duration";
        static inline const std::string InterruptCount = "interrupt_count";
        static inline const std::string BestScore = "best_score";
        static inline const std::string TotalGameCount = "total_game_count";
        static inline const std::string TotalSessionCount = "total_session_count";
    };

    // The new session becomes the current one. (Sessions are kept alive by CurrentGameSession and
    // by their owners.)
    static std::shared_ptr<GameSession> Create();
    static inline std::shared_ptr<GameSession> CurrentGameSession;

    // Stored counters (read with default 0; every write saves).
    static int TotalGameCount();
    static void TotalGameCount(int v);
    static int TotalSessionCount();
    static void TotalSessionCount(int v);

    void Start(const std::string& sessionStartAction);
    // Counts an interruption and stops the active-time clock.
    void Pause();
    void Unpause();
    // Records the end, logs "GameSessionEnd: ActiveTime... " with the active seconds, adds 1 to both
    // stored totals.
    void End(const std::string& sessionEndAction, bool isBestScore);

    bool IsPaused() const override { return isPaused; }
    void IsPaused(bool p) override;
    SegmentationMap GetSegmentationData(const std::vector<std::string>& filterKeys) override;
    // Both answer the session's pairs whatever the filter.
    SegmentationMap GetSegmentationDataWithFilter(const std::vector<std::string>& filterKeys) override {
        return GetSegmentationData(filterKeys);
    }
    // End minus start once ended; while active, an error line and zero.
    std::chrono::duration<double> sessionDuration() const;

    // Static forms on the current session.
    static void StartSession(const std::string& startAction);
    static void EndSession(const std::string& endAction, bool isBestScore);
    static void PauseSession();
    static void UnpauseSession();
    // TotalSessionCount 0, no current session.
    static void Initialise();
    static void Initialize() { Initialise(); }

    // The clock the session reads: the device clock.
    static Clock::time_point now();

    std::string sessionStartAction, sessionEndAction;
    Clock::time_point sessionStartTime{}, sessionEndTime{}, sessionLastActiveTime{};
    std::chrono::duration<double> sessionActiveDuration{0};
    int sessionInterruptCount = 0;
    bool bestScoreSession = false;
    bool IsActive = false;
    bool IsCompleted = false;

  protected:
    virtual void OnStart() {}
    virtual void OnEnd() {}
    virtual void OnPause() {}
    virtual void OnUnpause() {}
    // The five pairs the session writes: end action, start hour, active time range, best score and the
    // session count.
    virtual SegmentationMap AddDataToDictionary();

  private:
    void PauseClock();
    void ResumeClock();
    bool isPaused = false;
};

} // namespace BRV::Analytics
