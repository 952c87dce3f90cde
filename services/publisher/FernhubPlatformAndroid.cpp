/*
 * Forwards the game's calls to the native SDK object and brings the native side's callbacks back
 * to the main thread. Outgoing calls go through sdk(), which gives null when the class is missing,
 * so each method then skips the native call or answers with a fallback value. Callbacks arrive on
 * proxy objects that append to a queue they share with the component, and RunCallList empties that
 * queue from Update. Awake has to run first, because it finds the class and registers the volume
 * callback.
 */
#include "services/publisher/FernhubPlatformAndroid.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "eng/log.hpp"

using Android = Fernhub::PlatformAndroid;

// ----- the native side's callback objects (any thread) ------------------------------------------------

void Android::AndroidJavaProxyWithCallList::callOnMainThread(std::function<void()> action) {
    // The line is written on the main thread when the call comes up, so no log listener runs elsewhere.
    CallList::Call call{"Completion handler called, the action runs on the main thread", std::move(action)};
    // The queue is held through a shared pointer, so a native object that outlives the component
    // still has a valid list and lock to use here.
    std::lock_guard<std::recursive_mutex> l(_callList->lock);
    _callList->calls.push_back(std::move(call));
}

void Android::AdCompletionHandler::onCompleted() {
    Fernhub::Callback cb;
    {
        // Taking the callback under its own lock lets only one of two simultaneous completions get
        // it. The lock is released before the queue's lock is taken, so the two are never held
        // together.
        std::lock_guard<std::mutex> l(taken_);
        cb = std::move(_adCallback);
        // A moved-from std::function has an unspecified state; the explicit null is what makes a
        // second call find nothing.
        _adCallback = nullptr;
    }
    // A second onCompleted finds the callback taken: only its line is queued.
    callOnMainThread(std::move(cb));
}

void Android::SetVolumeCallback::onVolumeChanged() {
    // The action captures its own reference instead of this, so it does not depend on the proxy
    // still existing when the main thread gets to it.
    eng::Ref<PlatformAndroid> target = _target;
    callOnMainThread([target] {
        PlatformAndroid* t = target.get();
        if (!t || !t->OnSetVolume) {
            eng::log::warning(std::string("No volume listener (_target=") +
                              (t ? t->gameObject().name + " (" + t->typeName() + ")" : std::string("null")) +
                              ", OnSetVolume is null)");
            return;
        }
        // The native callback carries no value. The volume is read when the action runs, so two
        // quick changes may both deliver the later value.
        t->OnSetVolume(t->GameMusicVolume());
    });
}

// ----- the component (main thread) --------------------------------------------------------------------

void Android::Awake() {
    // The lookup must come before sdk(), which only reports what this field holds.
    _fernhubSDKClass = NativeFernhubSDK::FindClass("fernhub.sdk.Fernhub");
    if (NativeFernhubSDK* s = sdk())
        s->setVolumeCallback(std::make_shared<SetVolumeCallback>(_callList, this));
}

// Callers must test the result. The error is logged on every call without the class, not just the
// first.
NativeFernhubSDK* Android::sdk() {
    if (!_fernhubSDKClass)
        eng::log::error("Fernhub.PlatformAndroid: the native class fernhub.sdk.Fernhub is missing");
    return _fernhubSDKClass.get();
}

void Android::RunCallList() {
    std::lock_guard<std::recursive_mutex> l(_callList->lock);
    while (!_callList->calls.empty()) {
        // The call is moved out and removed before it runs, so a failing action is not tried again
        // and the action is free to append to the queue. With A and B queued, an A that queues C
        // gives the order A, B, C.
        CallList::Call call = std::move(_callList->calls.front());
        _callList->calls.pop_front();
        if (!call.note.empty()) eng::log::info(call.note);
        // A null action has done its work once its note is logged; calling an empty std::function
        // would throw.
        if (!call.action) continue;
        // The try block is inside the loop so that one failure ends only its own action, not the
        // pass.
        try {
            call.action();
        } catch (const std::exception& e) {
            eng::log::error(std::string("Scheduled call failed: ") + e.what());
        } catch (...) {
            eng::log::error("Scheduled call failed: unknown error");
        }
    }
}

void Android::LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                       const std::string& string2, const std::string& string3) {
    if (NativeFernhubSDK* s = sdk()) s->logEvent(type, int1, int2, int3, string1, string2, string3);
}

void Android::LogDebug(const std::string& message) {
    eng::log::info(message);
    if (NativeFernhubSDK* s = sdk()) s->logDebug(message);
}

void Android::LogInfo(const std::string& message) {
    eng::log::info(message);
    if (NativeFernhubSDK* s = sdk()) s->logInfo(message);
}

void Android::LogError(const std::string& message, const std::exception* ex) {
    // The engine log gets one joined line, such as "Load failed(timeout)", while the native side
    // gets the message and the exception text separately.
    eng::log::error(errorLine(message, ex));
    if (NativeFernhubSDK* s = sdk()) s->logError(message, ex ? ex->what() : "");
}

void Android::ShowAd(const std::string& tag, Fernhub::Callback callback) {
    // The handler is shared with the native side, which needs it after this method has returned.
    auto handler = std::make_shared<AdCompletionHandler>(_callList, std::move(callback));
    if (NativeFernhubSDK* s = sdk()) s->showAd(tag, handler);
}

void Android::SetIconSize(Fernhub::IconSize size) {
    // The enumerator's number crosses to the native side, so renumbering IconSize changes what it
    // receives.
    if (NativeFernhubSDK* s = sdk()) s->setIconSize(static_cast<int>(size));
}

bool Android::CheatMode() {
    NativeFernhubSDK* s = sdk();
    return s && s->isCheatMode();
}

bool Android::ScreenshotMode() {
    NativeFernhubSDK* s = sdk();
    return s && s->isScreenshotMode();
}

float Android::GameMusicVolume() {
    NativeFernhubSDK* s = sdk();
    // Full volume is the fallback, so a missing class does not mute the game.
    return s ? s->getMusicVolume() : 1.0f;
}

void Android::SetGameMusicVolume(float value) {
    if (NativeFernhubSDK* s = sdk()) s->setMusicVolume(value);
}

float Android::GameSoundFxVolume() {
    NativeFernhubSDK* s = sdk();
    return s ? s->getSoundFxVolume() : 1.0f;
}

void Android::SetGameSoundFxVolume(float value) {
    if (NativeFernhubSDK* s = sdk()) s->setSoundFxVolume(value);
}

void Android::RequestReview() {
    if (NativeFernhubSDK* s = sdk()) s->requestReview();
}

bool Android::RequestReviewIfRelevant() {
    NativeFernhubSDK* s = sdk();
    return s && s->requestReviewIfRelevant();
}

void Android::OpenMoreGames() {
    if (NativeFernhubSDK* s = sdk()) s->openMoreGames();
}

void Android::Share(const std::string& caption, const std::string& text, const std::string& imagePath) {
    if (NativeFernhubSDK* s = sdk()) s->share(caption, text, imagePath);
}

std::string Android::GetExperiment(const std::string& id, const std::string& control) {
    eng::log::info("Calling Android SDK to get experiment with id " + id + " control is " + control);
    NativeFernhubSDK* s = sdk();
    // Without the class the caller gets the control value, the same answer as on the other
    // platforms.
    std::string value = s ? s->getExperiment(id, control) : control;
    eng::log::info("Android SDK returned value=" + value + " for experiment with id " + id + " control is " +
                   control);
    return value;
}
