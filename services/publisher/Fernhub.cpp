/*
 * Forwards static calls to one back-end component, which is built when first needed. Nearly every
 * method goes through instance(), which returns the existing component or creates the object with
 * the back-end, the joypad library and the joypad manager. The choice of back-end comes from
 * SelectPlatform or, without one, from the run-time platform name; made_ remembers which kind was
 * built, so that a later choice can tell whether the layer must be replaced. Volume changes come
 * back the other way, through the OnSetVolume handler into ApplyMasterVolume.
 */
#include "services/publisher/Fernhub.hpp"

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/audio.hpp"
#include "eng/log.hpp"
#include "eng/trace.hpp"
#include "services/publisher/FernhubPlatform.hpp"
#include "services/publisher/FernhubPlatformAndroid.hpp"
#include "services/publisher/FernhubPlatformEditor.hpp"
#include "services/publisher/FernhubPlatformIOS.hpp"
#include "services/publisher/FernhubSettings.hpp"

namespace {
void trace(std::string_view text) { eng::trace::record("fernhub", text); }
} // namespace

const char* toString(Fernhub::IconSize size) { return size == Fernhub::IconSize::Large ? "Large" : "Small"; }

// Only the references and the choice are cleared; the object itself is not destroyed here.
void Fernhub::ResetStatics() {
    _callbackReceiver = nullptr;
    _platform = nullptr;
    selected_ = Kind::ByRuntime;
    made_ = Kind::ByRuntime;
}

Fernhub::Kind Fernhub::chosenKind() {
    // An explicit choice wins over the run-time name. A name other than the three below, such as a
    // desktop one, gives the editor back-end.
    if (selected_ != Kind::ByRuntime) return selected_;
    const std::string& p = eng::app::platformName();
    if (p == "Android") return Kind::Android;
    if (p == "iOS" || p == "IPhonePlayer") return Kind::IOS;
    return Kind::Editor;
}

bool Fernhub::SelectPlatform(const std::string& name) {
    Kind k;
    if (name == "editor" || name == "desktop")
        k = Kind::Editor;
    else if (name == "ios")
        k = Kind::IOS;
    else if (name == "android")
        k = Kind::Android;
    else {
        eng::log::error("Fernhub: unknown platform \"" + name + "\" (editor, ios or android); keeping " +
                        SelectedPlatform());
        return false;
    }
    // Once a name was accepted, only ResetStatics returns the choice to the run-time platform.
    selected_ = k;
    trace("SelectPlatform " + name);
    // Choosing the kind that is already built keeps the layer and all that is registered on it.
    if (_platform && made_ != k) {
        // The next facade call makes the layer anew with the chosen back-end.
        eng::Destroy(_callbackReceiver);
        // instance() tests these two references, so clearing them makes the next call build a new
        // layer. Joypad receivers and a custom volume handler belonged to the old one and must be
        // registered again.
        _callbackReceiver = nullptr;
        _platform = nullptr;
    }
    return true;
}

std::string Fernhub::SelectedPlatform() {
    switch (chosenKind()) {
    case Kind::IOS:
        return "ios";
    case Kind::Android:
        return "android";
    default:
        return "editor";
    }
}

Fernhub::Platform* Fernhub::instance() {
    if (_callbackReceiver && _platform) return _platform.get();
    eng::GameObject* go = eng::GameObject::Create("FernhubSDK");
    _callbackReceiver = eng::ObjectRef(go);
    eng::DontDestroyOnLoad(go);
    eng::log::info("FernhubSDK initializing for platform " + eng::app::platformName());
    // Stored for SelectPlatform, which compares a new choice with the kind really built and not
    // with the previous choice.
    made_ = chosenKind();
    Platform* p = nullptr;
    if (made_ == Kind::IOS)
        p = go->AddComponent<PlatformIOS>();
    else if (made_ == Kind::Android)
        p = go->AddComponent<PlatformAndroid>();
    else
        p = go->AddComponent<PlatformEditor>();
    _platform = eng::Ref<Platform>(p);
    auto* library = go->AddComponent<JoypadDeviceLibrary>();
    auto* joypads = go->AddComponent<FHJoypadManager>();
    // The manager subscribes to the library in its first Update only, so this reference must be
    // set before that runs.
    joypads->library = eng::Ref<JoypadDeviceLibrary>(library);
    p->joypadManager = eng::Ref<FHJoypadManager>(joypads);
    // A volume change the native side reported while the component was made waits in the queue and is
    // applied in the next frame, when this handler is set.
    p->OnSetVolume = [](float v) { ApplyMasterVolume(v); };
    return p;
}

void Fernhub::LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                       const std::string& string2, const std::string& string3) {
    // Calls without a result are traced before they are forwarded, so the line precedes whatever
    // the back-end records.
    trace(fmt::format("LogEvent {},{},{},{},{},{},{}", type, int1, int2, int3, string1, string2, string3));
    instance()->LogEvent(type, int1, int2, int3, string1, string2, string3);
}

void Fernhub::LogDebug(const std::string& message) {
    trace("LogDebug " + message);
    instance()->LogDebug(message);
}

void Fernhub::LogInfo(const std::string& message) {
    trace("LogInfo " + message);
    instance()->LogInfo(message);
}

void Fernhub::LogError(const std::string& message, const std::exception* ex) {
    // The comma is written even without an exception, which keeps the two fields apart: "LogError
    // boom," against "LogError boom,disk full".
    trace("LogError " + message + (ex ? std::string(",") + ex->what() : std::string(",")));
    instance()->LogError(message, ex);
}

void Fernhub::Event(const std::string& tag, const std::vector<std::string>& args) {
    // The arguments are joined by commas, so tag "level" with "3" and "won" gives "Event
    // level(3,won)", and no arguments give "Event level()".
    trace(fmt::format("Event {}({})", tag, fmt::join(args, ",")));
    instance()->Event(tag, args);
}

void Fernhub::ShowAd(const std::string& tag, Callback complete) {
    trace("ShowAd " + tag);
    // The lambda holds its own copy of the tag and the callback, because the advert may end after
    // this call has returned. The end is traced before the callback, so calls made by the callback
    // follow it in the trace. An empty callback is allowed.
    instance()->ShowAd(tag, [tag, complete = std::move(complete)] {
        trace("AdComplete " + tag);
        if (complete) complete();
    });
}

void Fernhub::SetIconSize(IconSize size) {
    trace(std::string("SetIconSize ") + toString(size));
    instance()->SetIconSize(size);
}

bool Fernhub::CheatMode() {
    // Asked first and traced afterwards, because the line contains the answer;
    // RequestReviewIfRelevant and GetExperiment do the same.
    const bool on = instance()->CheatMode();
    trace(std::string("CheatMode ") + (on ? "true" : "false"));
    return on;
}

bool Fernhub::ScreenshotMode() {
    const bool on = instance()->ScreenshotMode();
    trace(std::string("ScreenshotMode ") + (on ? "true" : "false"));
    return on;
}

// The two volume getters write no trace line, and neither do joypad() and joypads().
// ApplyMasterVolume reads both volumes through them.
float Fernhub::GameMusicVolume() { return instance()->GameMusicVolume(); }

void Fernhub::SetGameMusicVolume(float value) {
    // The value is only handed to the back-end; the mixer is set in ApplyMasterVolume.
    trace(fmt::format("SetGameMusicVolume {}", value));
    instance()->SetGameMusicVolume(value);
}

float Fernhub::GameSoundFxVolume() { return instance()->GameSoundFxVolume(); }

void Fernhub::SetGameSoundFxVolume(float value) {
    trace(fmt::format("SetGameSoundFxVolume {}", value));
    instance()->SetGameSoundFxVolume(value);
}

void Fernhub::RequestReview() {
    trace("RequestReview");
    instance()->RequestReview();
}

bool Fernhub::RequestReviewIfRelevant() {
    const bool r = instance()->RequestReviewIfRelevant();
    trace(std::string("RequestReviewIfRelevant ") + (r ? "true" : "false"));
    return r;
}

void Fernhub::OpenMoreGames() {
    trace("OpenMoreGames");
    instance()->OpenMoreGames();
}

void Fernhub::Share(const std::string& caption, const std::string& text, const std::string& imagePath) {
    trace(fmt::format("Share {},{},{}", caption, text, imagePath));
    instance()->Share(caption, text, imagePath);
}

std::string Fernhub::GetExperiment(const std::string& id, const std::string& control) {
    std::string v = instance()->GetExperiment(id, control);
    // The returned value is part of the line: id "color" with control "red" and result "blue"
    // gives "GetExperiment color,red = blue".
    trace(fmt::format("GetExperiment {},{} = {}", id, control, v));
    return v;
}

FHJoypadState Fernhub::joypad() {
    FHJoypadManager* m = instance()->joypadManager.get();
    // Without a manager the caller gets a default state, whose device is kNoDevice.
    return m ? m->activeJoypad() : FHJoypadState{};
}

std::vector<FHJoypadState> Fernhub::joypads() {
    FHJoypadManager* m = instance()->joypadManager.get();
    // Returns a copy, so the caller's slots do not change with the next update. The fallback has
    // one element, as in the manager.
    return m ? m->joypads() : std::vector<FHJoypadState>{FHJoypadState{}};
}

void Fernhub::RegisterJoypadCallback(FHJoypadCallback callback, const std::string& name) {
    trace("RegisterJoypadCallback " + name);
    // Without a manager the receiver is dropped, though the trace line is already written.
    if (FHJoypadManager* m = instance()->joypadManager.get())
        m->RegisterJoypadCallback(std::move(callback), name);
}

void Fernhub::UnregisterJoypadCallback(const std::string& name) {
    trace("UnregisterJoypadCallback " + name);
    if (FHJoypadManager* m = instance()->joypadManager.get()) m->UnregisterJoypadCallback(name);
}

void Fernhub::SetVolumeCallback(VolumeCallback callback) {
    trace("SetVolumeCallback");
    // instance() has set the default handler by now, and this replaces it. ApplyMasterVolume then
    // no longer runs by itself, so a callback that still wants the mixer set has to call it.
    instance()->OnSetVolume = std::move(callback);
}

void Fernhub::ApplyMasterVolume(float masterVolume) {
    // The listener volume comes first and is applied even when the settings or the mixer are
    // absent. The master value goes only there; the mixer gets the music and effect volumes.
    eng::audio::setListenerVolume(masterVolume);
    eng::log::info(fmt::format("Setting master volume to {}", masterVolume));
    trace(fmt::format("ApplyMasterVolume {}", masterVolume));
    std::shared_ptr<FernhubSettings> settings = FernhubSettings::Get();
    if (!settings) {
        eng::log::error("No FernhubSettings!");
        return;
    }
    if (!settings->mixer) {
        eng::log::error("No mixer specified in FernhubSettings!");
        return;
    }
    // Maps the volume linearly to an attenuation: 1 gives 0, 0.5 gives -40 and 0 gives -80. A
    // parameter the mixer refuses is logged, and the sound effects below are still set.
    if (!settings->mixer->SetFloat(settings->mixerMusicAttn, (1.0f - GameMusicVolume()) * -80.0f))
        eng::log::error("Mixer does not expose parameter [" + settings->mixerMusicAttn +
                        "] for music attenuation");
    if (!settings->mixer->SetFloat(settings->mixerSoundFxAttn, (1.0f - GameSoundFxVolume()) * -80.0f))
        eng::log::error("Mixer does not expose parameter [" + settings->mixerSoundFxAttn +
                        "] for sound effect attenuation");
}
