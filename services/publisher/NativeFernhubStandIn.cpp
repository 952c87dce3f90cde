/*
 * Serves as the publisher's native side in-process: it records the calls it gets as text, apart
 * from the flag and volume reads, and answers them itself. FindClass leads to Current, which makes
 * one shared instance on first use and keeps it until ResetStatics. Inside the instance one mutex
 * guards the call log, the held handlers, the answering threads, the volumes and the volume
 * callback. No thread runs a callback while holding that mutex, so a callback may call back in.
 * Threads started by showAd stay listed until Join waits for them.
 */
#include "services/publisher/NativeFernhubStandIn.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"

namespace {
// A function-local static is made on first use, and C++ makes that step thread-safe, so the lock
// is ready however early Current is called.
std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<NativeFernhubStandIn>& current() {
    static std::shared_ptr<NativeFernhubStandIn> c;
    return c;
}
} // namespace

std::shared_ptr<NativeFernhubSDK> NativeFernhubSDK::FindClass(const std::string& name) {
    if (name != "fernhub.sdk.Fernhub") {
        eng::log::error("NativeFernhubSDK: no native class " + name);
        return nullptr;
    }
    return NativeFernhubStandIn::Current();
}

std::shared_ptr<NativeFernhubStandIn> NativeFernhubStandIn::Current() {
    std::lock_guard<std::mutex> l(currentMutex());
    // The test and the creation share one lock, so two threads calling for the first time get the
    // same instance.
    if (!current()) current() = std::make_shared<NativeFernhubStandIn>();
    return current();
}

void NativeFernhubStandIn::ResetStatics() {
    std::shared_ptr<NativeFernhubStandIn> c;
    {
        std::lock_guard<std::mutex> l(currentMutex());
        c = std::move(current());
        current() = nullptr;
    }
    // Joined after the lock is released: an answering handler that calls Current needs that lock,
    // and waiting for it here would block both threads.
    if (c) c->Join();
}

// Destroying a std::thread that is still joinable ends the program, so the threads are joined
// first.
NativeFernhubStandIn::~NativeFernhubStandIn() { Join(); }

void NativeFernhubStandIn::Join() {
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> l(mutex_);
        // Swapping the list out lets the joins run unlocked, since a handler still answering may
        // need mutex_ to record a call. A second Join finds the list empty.
        threads.swap(answering_);
    }
    for (auto& t : threads)
        if (t.joinable()) t.join();
}

void NativeFernhubStandIn::record(std::string call) {
    std::lock_guard<std::mutex> l(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> NativeFernhubStandIn::Calls() const {
    std::lock_guard<std::mutex> l(mutex_);
    return calls_;
}

std::vector<std::shared_ptr<NativeAdCompletionCallback>> NativeFernhubStandIn::TakeHeldAdverts() {
    std::lock_guard<std::mutex> l(mutex_);
    auto held = std::move(held_);
    // A moved-from vector has no promised content, so it is emptied explicitly; this is what makes
    // each handler come out once.
    held_.clear();
    return held;
}

void NativeFernhubStandIn::ChangeVolumes(float music, float soundFx) {
    std::shared_ptr<NativeVolumeCallback> cb;
    {
        std::lock_guard<std::mutex> l(mutex_);
        music_ = music;
        soundFx_ = soundFx;
        // The copy keeps the callback alive during the call even if another thread replaces it,
        // and both volumes are set before the single notice.
        cb = volumeCallback_;
    }
    if (cb) cb->onVolumeChanged();
}

void NativeFernhubStandIn::logEvent(const std::string& type, int int1, int int2, int int3,
                                    const std::string& string1, const std::string& string2,
                                    const std::string& string3) {
    // For example, type "level", numbers 1, 2, 3 and strings "a", "b", "" give
    // "logEvent(level,1,2,3,a,b,)".
    record(fmt::format("logEvent({},{},{},{},{},{},{})", type, int1, int2, int3, string1, string2, string3));
}
void NativeFernhubStandIn::logDebug(const std::string& message) { record("logDebug(" + message + ")"); }
void NativeFernhubStandIn::logInfo(const std::string& message) { record("logInfo(" + message + ")"); }
void NativeFernhubStandIn::logError(const std::string& message, const std::string& stackTrace) {
    record("logError(" + message + "," + stackTrace + ")");
}

void NativeFernhubStandIn::showAd(const std::string& tag,
                                  std::shared_ptr<NativeAdCompletionCallback> handler) {
    record("showAd(" + tag + ")");
    // A call without a handler is still recorded; there is just nobody to answer.
    if (!handler) return;
    switch (adAnswer.load()) {
    case AdAnswer::CallingThread:
        handler->onCompleted();
        break;
    case AdAnswer::Held: {
        std::lock_guard<std::mutex> l(mutex_);
        held_.push_back(std::move(handler));
        break;
    }
    case AdAnswer::OtherThread: {
        std::lock_guard<std::mutex> l(mutex_);
        // The thread owns the handler through the capture. It starts under mutex_, so it is in the
        // list before Join can take the list.
        answering_.emplace_back([h = std::move(handler)] { h->onCompleted(); });
        break;
    }
    }
}

void NativeFernhubStandIn::setIconSize(int size) { record(fmt::format("setIconSize({})", size)); }
bool NativeFernhubStandIn::isCheatMode() { return cheatMode.load(); }
bool NativeFernhubStandIn::isScreenshotMode() { return screenshotMode.load(); }

float NativeFernhubStandIn::getMusicVolume() {
    std::lock_guard<std::mutex> l(mutex_);
    return music_;
}
void NativeFernhubStandIn::setMusicVolume(float value) {
    // record locks mutex_ itself and the mutex is not recursive, so it must finish before the lock
    // below is taken.
    record(fmt::format("setMusicVolume({})", value));
    std::lock_guard<std::mutex> l(mutex_);
    music_ = value;
}
float NativeFernhubStandIn::getSoundFxVolume() {
    std::lock_guard<std::mutex> l(mutex_);
    return soundFx_;
}
void NativeFernhubStandIn::setSoundFxVolume(float value) {
    record(fmt::format("setSoundFxVolume({})", value));
    std::lock_guard<std::mutex> l(mutex_);
    soundFx_ = value;
}

void NativeFernhubStandIn::requestReview() { record("requestReview()"); }
bool NativeFernhubStandIn::requestReviewIfRelevant() {
    record("requestReviewIfRelevant()");
    return true;
}
void NativeFernhubStandIn::openMoreGames() { record("openMoreGames()"); }
void NativeFernhubStandIn::share(const std::string& caption, const std::string& text,
                                 const std::string& imagePath) {
    record("share(" + caption + "," + text + "," + imagePath + ")");
}
std::string NativeFernhubStandIn::getExperiment(const std::string& id, const std::string& control) {
    record("getExperiment(" + id + "," + control + ")");
    return control;
}

void NativeFernhubStandIn::setVolumeCallback(std::shared_ptr<NativeVolumeCallback> callback) {
    record("setVolumeCallback()");
    {
        std::lock_guard<std::mutex> l(mutex_);
        // Copied, not moved, because the notice after the block still needs it. A null callback
        // clears the old one and gets no notice.
        volumeCallback_ = callback;
    }
    // The native side reports its volumes once when the callback registers.
    if (callback) callback->onVolumeChanged();
}
