/*
 * Each platform pause or resume starts a coroutine that raises a Will event, waits one frame and
 * raises the matching Did event, while static flags carry the state that InBackground() reads.
 */
#include "framework/BRVApplication.hpp"

#include "eng/app.hpp"
#include "eng/log.hpp"

void BRVApplication::OnApplicationPause(bool isPaused) {
    eng::startRoutine(*this, PauseRoutine(isPaused), "PauseRoutine");
}

eng::Routine BRVApplication::PauseRoutine(bool isPaused) {
    if (isPaused) {
        // Set before the event goes out, so InBackground() already answers true inside the Will
        // handlers.
        sendToBackground = true;
        eng::log::info("Send to background");
        TriggerOnApplicationWillEnterBackground();
    } else {
        sendFromBackground = true;
        eng::log::info("Send to foreground");
        TriggerOnApplicationWillEnterForeground();
    }
    co_await eng::nextFrame();
    sendFromBackground = false;
    sendToBackground = false;
    // Settled before the Did events: on a resume InBackground() stays true through the Will step
    // and the waiting frame, and is false once the Did handlers run.
    inBackground = isPaused;
    const bool device = !eng::app::isDevelopment();
    if (isPaused) {
        if (device) eng::log::info("Sent to background");
        TriggerOnApplicationDidEnterBackground();
    } else {
        TriggerOnApplicationDidEnterForeground();
        if (device) eng::log::info("Sent to foreground");
    }
}

void BRVApplication::TriggerOnApplicationWillEnterBackground() { OnApplicationWillEnterBackground.raise(); }
void BRVApplication::TriggerOnApplicationDidEnterBackground() { OnApplicationDidEnterBackground.raise(); }
void BRVApplication::TriggerOnApplicationWillEnterForeground() { OnApplicationWillEnterForeground.raise(); }
void BRVApplication::TriggerOnApplicationDidEnterForeground() { OnApplicationDidEnterForeground.raise(); }
