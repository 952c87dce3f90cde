/*
 * Measures progress by comparing stored timestamps with the current time, on either the scaled
 * game clock or the real-time clock. Run drives the same Start and Stop from a routine that
 * reports once a frame, and a looping run launches a fresh routine after each pass.
 */
#include "framework/BRVProgressTimer.hpp"

#include <algorithm>

#include "eng/time.hpp"

float BRVProgressTimer::Now() const {
    return m_IsAffectedByTimescale ? eng::time::time() : eng::time::realtimeSinceStartup();
}

void BRVProgressTimer::Start() {
    if (m_IsRunning) return;
    m_StartTime = Now();
    m_IsRunning = true;
    m_DidStop = false;
}

void BRVProgressTimer::Stop() {
    if (!m_IsRunning) return;
    m_StopTime = Now();
    m_IsRunning = false;
    m_DidStop = true;
}

bool BRVProgressTimer::IsComplete() const { return Now() >= m_StartTime + m_Duration; }

float BRVProgressTimer::Progress01() const {
    // Avoids dividing by zero: a timer without length is complete as soon as it has been started.
    if (m_Duration <= 0.0f) return (m_IsRunning || m_DidStop) ? 1.0f : 0.0f;
    if (m_IsRunning) return std::clamp((Now() - m_StartTime) / m_Duration, 0.0f, 1.0f);
    if (m_DidStop) return std::clamp((m_StopTime - m_StartTime) / m_Duration, 0.0f, 1.0f);
    return 0.0f;
}

void BRVProgressTimer::Run(eng::Behaviour& host, std::function<void(float)> onProgress, bool loop,
                           float loopInterval, std::function<void()> onComplete) {
    eng::startRoutine(host,
                      RunRoutine(&host, std::move(onProgress), loop, loopInterval, std::move(onComplete)));
}

// The routine works on this timer's own fields, so the timer must outlive it.
eng::Routine BRVProgressTimer::RunRoutine(eng::Behaviour* host, std::function<void(float)> onProgress,
                                          bool loop, float loopInterval, std::function<void()> onComplete) {
    Start();
    while (Now() < m_StartTime + m_Duration) {
        if (onProgress) onProgress(Progress01());
        co_await eng::nextFrame();
    }
    // The loop ends without having reported the end, so the final 1 is sent here.
    if (onProgress) onProgress(1.0f);
    // Stopping first clears the running flag; otherwise Start in the next pass would return early
    // and keep the old start time.
    Stop();
    if (onComplete) onComplete();
    if (loop) {
        co_await eng::seconds(loopInterval);
        eng::startRoutine(*host, RunRoutine(host, onProgress, loop, loopInterval, onComplete));
    }
}
