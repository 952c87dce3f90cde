// A start/stop clock that computes progress from timestamps (no ticking). Depends on: eng time/routine.
#pragma once

#include <functional>

#include "eng/core.hpp"
#include "eng/routine.hpp"

class BRVProgressTimer {
  public:
    BRVProgressTimer() = default;
    explicit BRVProgressTimer(float duration) : m_Duration(duration) {}
    BRVProgressTimer(float duration, bool affectedByTimescale)
        : m_Duration(duration), m_IsAffectedByTimescale(affectedByTimescale) {}

    // Starts the clock when it is not running.
    void Start();
    // Stops the clock when it is running.
    void Stop();
    bool IsRunning() const { return m_IsRunning; }
    // now >= start + duration.
    bool IsComplete() const;
    // stop >= start + duration.
    bool DidComplete() const { return m_StopTime >= m_StartTime + m_Duration; }
    // 0 before a start; running: elapsed / duration; stopped: at the stop; clamped to 0..1.
    float Progress01() const;
    // Runs the clock on the host's routines, reporting progress each frame; with `loop`, starts again
    // after loopInterval seconds of game time. onProgress must be given.
    void Run(eng::Behaviour& host, std::function<void(float)> onProgress, bool loop = false,
             float loopInterval = 0.0f, std::function<void()> onComplete = nullptr);

    float m_Duration = 1.0f;
    bool m_IsAffectedByTimescale = true;
    float m_StartTime = 0.0f;
    float m_StopTime = 0.0f;
    bool m_IsRunning = false;
    bool m_DidStop = false;

  private:
    float Now() const;
    eng::Routine RunRoutine(eng::Behaviour* host, std::function<void(float)> onProgress, bool loop,
                            float loopInterval, std::function<void()> onComplete);
};
