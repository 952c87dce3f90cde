// The publisher SDK back-end of the editor and of every platform but Android and iOS (the desktop): a
// stand-alone imitation of the SDK. Its advert is a full-screen button that the player clicks to go on;
// the volumes are kept in memory; the cheat and screenshot flags come from the preference store; every
// other call goes to the platform log. Depends on: Fernhub::Platform, AdvertButtonScreen, eng prefs.
#pragma once

#include <string>
#include <vector>

#include "eng/core.hpp"
#include "services/publisher/AdvertButtonScreen.hpp"
#include "services/publisher/FernhubPlatform.hpp"

class Fernhub::PlatformEditor : public Fernhub::Platform {
  public:
    // The tag of the last advert asked for.
    std::string fernhubTag;
    // The completion of the advert on show; empty when none is on show.
    Fernhub::Callback adCallback;

    void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                  const std::string& string2, const std::string& string3) override;
    void LogDebug(const std::string& message) override;
    void LogInfo(const std::string& message) override;
    void LogError(const std::string& message, const std::exception* ex) override;
    void Event(const std::string& tag, const std::vector<std::string>& args) override;
    // Shows the advert button and ducks the sound to 0.2. While one is on show the call logs "You can
    // only show one ad at a time", puts the new tag in the caption and runs the new callback after the
    // one on show, at the same click, so every caller goes on exactly once.
    void ShowAd(const std::string& tag, Fernhub::Callback callback) override;
    void SetIconSize(Fernhub::IconSize size) override;
    // "true" under "fh.editor.cheatmode" / "fh.editor.screenshotmode" in the preference store.
    bool CheatMode() override;
    bool ScreenshotMode() override;
    float GameMusicVolume() override { return _musicVolume; }
    void SetGameMusicVolume(float value) override;
    float GameSoundFxVolume() override { return _soundFxVolume; }
    void SetGameSoundFxVolume(float value) override;
    void RequestReview() override;
    bool RequestReviewIfRelevant() override;
    void OpenMoreGames() override;
    void Share(const std::string& caption, const std::string& text, const std::string& imagePath) override;
    std::string GetExperiment(const std::string&, const std::string& control) override { return control; }

    // Stores the master volume and hands it to OnSetVolume.
    void setVolume(float volume);
    // Runs the advert's callback once and clears it (then any callback that waited behind it).
    void adComplete();
    // The advert button (made with the component).
    AdvertButtonScreen* adScreen() const { return adScreen_.get(); }
    // Whether an advert is on show.
    bool IsShowingAd() const { return static_cast<bool>(adCallback); }

    void Awake() override;
    void Start() override;

  private:
    // A click on the advert button: the game's callback first, then the full master volume.
    void OnAdButtonClicked();
    float _masterVolume = 1.0f, _musicVolume = 1.0f, _soundFxVolume = 1.0f;
    std::vector<Fernhub::Callback> waiting_;
    eng::Ref<AdvertButtonScreen> adScreen_;
};
