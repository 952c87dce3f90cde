/*
 * Changes the engine's time scale through one shared timer, so one request runs at a time.
 * ScaleTime and SlowMotion follow the same steps: finish the running request, store the new ending
 * in pendingCompletion, then restart the timer. That ending runs either when the timer completes
 * or from CompleteRunning when a newer request arrives.
 */
#include "framework/BRVTimeFlow.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/time.hpp"

namespace {
void setScale(float s) { eng::time::setTimeScale(std::max(0.0f, s)); }
} // namespace

bool BRVTimeFlow::IsTimeFlowUpdating() { return timeScaleTimer && timeScaleTimer->IsRunning(); }

void BRVTimeFlow::CompleteRunning() {
    // A replaced request ends at once; its callback may itself start a request, which then ends too.
    for (int guard = 0; IsTimeFlowUpdating(); ++guard) {
        if (guard == 8) {
            eng::log::warning("BRVTimeFlow: requests keep replacing each other; the last one is cut short");
            timeScaleTimer->Invalidate();
            pendingCompletion = nullptr;
            return;
        }
        timeScaleTimer->Invalidate();
        // Moved out and cleared before the call, because the callback may start a request that
        // stores its own ending here.
        auto done = std::move(pendingCompletion);
        pendingCompletion = nullptr;
        if (done) done();
    }
}

void BRVTimeFlow::ScaleTime(float duration, float to, std::optional<float> from, BRVTimeFlowCallback callback,
                            std::optional<bool> autoPause) {
    CompleteRunning();
    // Read after CompleteRunning, so without `from` the ramp starts at the scale the replaced
    // request left behind, such as 0.5 after a ramp to 0.5.
    fromTime = from.value_or(eng::time::timeScale());
    pendingCompletion = [to, callback] {
        setScale(to);
        if (callback) callback();
    };
    BRVTimer::Reuse(
        timeScaleTimer, duration,
        [](BRVTimer&) {
            auto done = std::move(pendingCompletion);
            pendingCompletion = nullptr;
            if (done) done();
        },
        [to](BRVTimer& t) { setScale(fromTime + (to - fromTime) * t.Progress()); }, autoPause, false);
}

void BRVTimeFlow::SlowMotion(float transitionDuration, float slowDuration, float slowTimeScale,
                             BRVTimeFlowCallback callback, std::optional<bool> autoPause) {
    CompleteRunning();
    const float T = transitionDuration;
    const float D = 2.0f * transitionDuration + slowDuration;
    const float S = slowTimeScale;
    pendingCompletion = [callback] {
        setScale(1.0f);
        if (callback) callback();
    };
    BRVTimer::Reuse(
        timeScaleTimer, D,
        [](BRVTimer&) {
            auto done = std::move(pendingCompletion);
            pendingCompletion = nullptr;
            if (done) done();
        },
        [T, D, S](BRVTimer& t) {
            // With T = 1, a hold of 2 and S = 0.2, D is 4: at 0.5 s the scale is 0.6, from 1 to 3
            // s it is 0.2, and at 3.5 s it is 0.6 again. The dip starts from 1 whatever the scale
            // was before.
            const float r = t.Runtime();
            float scale = S;
            if (r < T)
                scale = 1.0f + (S - 1.0f) * std::clamp(r / T, 0.0f, 1.0f);
            else if (r > D - T)
                scale = 1.0f + (S - 1.0f) * std::clamp((D - r) / T, 0.0f, 1.0f);
            setScale(scale);
        },
        autoPause, false);
}
