/*
 * Imitates the SDK with log lines, volumes in memory, stored flags and an advert that ends with a
 * click. ShowAd keeps the callback, lowers the master volume and shows the button; the click
 * returns through OnAdButtonClicked to adComplete, which runs the callbacks before the volume is
 * restored. A non-empty adCallback is the mark that an advert is on show. Volume changes pass
 * through setVolume, which calls the OnSetVolume handler when there is one.
 */
#include "services/publisher/FernhubPlatformEditor.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/prefs.hpp"

void Fernhub::PlatformEditor::Awake() {
    adScreen_ = eng::Ref<AdvertButtonScreen>(
        AdvertButtonScreen::Create(&transform(), [this] { OnAdButtonClicked(); }));
}

// Announces the starting master volume, so the handler is called once even if nothing changes
// later.
void Fernhub::PlatformEditor::Start() { setVolume(_masterVolume); }

void Fernhub::PlatformEditor::LogEvent(const std::string& type, int int1, int int2, int int3,
                                       const std::string& string1, const std::string& string2,
                                       const std::string& string3) {
    eng::log::info(fmt::format("Fernhub: LogEvent({},{},{},{},{},{},{})", type, int1, int2, int3, string1,
                               string2, string3));
}

void Fernhub::PlatformEditor::LogDebug(const std::string& message) { eng::log::info(message); }
void Fernhub::PlatformEditor::LogInfo(const std::string& message) { eng::log::info(message); }

void Fernhub::PlatformEditor::LogError(const std::string& message, const std::exception* ex) {
    eng::log::error(errorLine(message, ex));
}

void Fernhub::PlatformEditor::Event(const std::string& tag, const std::vector<std::string>& args) {
    eng::log::info(eventLine(tag, args));
}

void Fernhub::PlatformEditor::ShowAd(const std::string& tag, Fernhub::Callback callback) {
    // The tag is replaced even when an advert is already showing, so the caption and the line
    // logged by adComplete name the latest request.
    fernhubTag = tag;
    if (adCallback) {
        eng::log::error("You can only show one ad at a time");
        waiting_.push_back(std::move(callback));
        if (AdvertButtonScreen* s = adScreen_.get()) s->ShowAdvert(fernhubTag);
        return;
    }
    // An advert without a callback still shows; its click only restores the volume.
    adCallback = callback ? std::move(callback) : Fernhub::Callback([] {});
    setVolume(0.2f);
    if (AdvertButtonScreen* s = adScreen_.get()) s->ShowAdvert(fernhubTag);
}

void Fernhub::PlatformEditor::SetIconSize(Fernhub::IconSize size) {
    eng::log::info(std::string("Fernhub: SetIconSize(") + toString(size) + ") (when on iOS)");
}

bool Fernhub::PlatformEditor::CheatMode() {
    // Only the exact text "true" turns the flag on; "True" or "1" leaves it off, as does a missing
    // key.
    return eng::prefs::getString("fh.editor.cheatmode", "false") == "true";
}

bool Fernhub::PlatformEditor::ScreenshotMode() {
    return eng::prefs::getString("fh.editor.screenshotmode", "false") == "true";
}

void Fernhub::PlatformEditor::SetGameMusicVolume(float value) {
    _musicVolume = value;
    // The master volume is sent again unchanged just to make the handler run. During an advert it
    // is still 0.2, so changing the music volume does not undo the ducking.
    setVolume(_masterVolume);
}

void Fernhub::PlatformEditor::SetGameSoundFxVolume(float value) {
    _soundFxVolume = value;
    setVolume(_masterVolume);
}

void Fernhub::PlatformEditor::RequestReview() {
    eng::log::info("Fernhub: RequestReview() (when on mobile platform)");
}

bool Fernhub::PlatformEditor::RequestReviewIfRelevant() {
    eng::log::info("Fernhub: RequestReviewIfRelevant() (when on mobile platform)");
    return true;
}

void Fernhub::PlatformEditor::OpenMoreGames() {
    eng::log::info("Fernhub: OpenMoreGames() (when on mobile platform)");
}

void Fernhub::PlatformEditor::Share(const std::string& caption, const std::string& text,
                                    const std::string& imagePath) {
    eng::log::info(fmt::format("Fernhub: Share(\"{}\",\"{}\",\"{}\") (when on mobile platform)", caption,
                               text, imagePath));
}

void Fernhub::PlatformEditor::setVolume(float volume) {
    _masterVolume = volume;
    if (OnSetVolume) OnSetVolume(volume);
}

void Fernhub::PlatformEditor::adComplete() {
    eng::log::info("AdComplete received, calling callback " +
                   (adCallback ? "Fernhub.ShowAd(" + fernhubTag + ")" : std::string("null")) +
                   " and resetting!");
    if (!adCallback) return;
    // The callback and the waiting list are moved to locals and cleared before anything runs,
    // because a callback may call ShowAd itself. With A on show and B waiting, an A that shows C
    // finds adCallback empty, so C becomes the current advert; B still runs at this click and C
    // waits for the next one.
    Fernhub::Callback done = std::move(adCallback);
    adCallback = nullptr;
    std::vector<Fernhub::Callback> behind = std::move(waiting_);
    waiting_.clear();
    // Hiding comes before the callbacks; afterwards it would hide an advert that one of them had
    // just shown.
    if (AdvertButtonScreen* s = adScreen_.get()) s->HideAdvert();
    done();
    for (auto& cb : behind)
        if (cb) cb();
}

void Fernhub::PlatformEditor::OnAdButtonClicked() {
    if (!adCallback) return; // a click that reached a button already hidden
    adComplete();
    // A callback that showed the next advert keeps the sound ducked for it.
    if (!adCallback) setVolume(1.0f);
}
