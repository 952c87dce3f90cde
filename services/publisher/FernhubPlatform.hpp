// The abstract back-end of the publisher SDK facade: one component per platform on the "FernhubSDK"
// object. Depends on: Fernhub, eng core.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "services/publisher/Fernhub.hpp"

class Fernhub::Platform : public eng::Behaviour {
  public:
    // The master-volume handler (Fernhub::ApplyMasterVolume unless SetVolumeCallback replaced it).
    Fernhub::VolumeCallback OnSetVolume;
    // The joypad layer on the same object.
    eng::Ref<FHJoypadManager> joypadManager;

    virtual void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                          const std::string& string2, const std::string& string3) = 0;
    virtual void LogDebug(const std::string& message) = 0;
    virtual void LogInfo(const std::string& message) = 0;
    virtual void LogError(const std::string& message, const std::exception* ex) = 0;
    virtual void Event(const std::string& tag, const std::vector<std::string>& args) = 0;
    virtual void ShowAd(const std::string& tag, Fernhub::Callback callback) = 0;
    virtual void SetIconSize(Fernhub::IconSize size) = 0;
    virtual bool CheatMode() = 0;
    virtual bool ScreenshotMode() = 0;
    virtual float GameMusicVolume() = 0;
    virtual void SetGameMusicVolume(float value) = 0;
    virtual float GameSoundFxVolume() = 0;
    virtual void SetGameSoundFxVolume(float value) = 0;
    virtual void RequestReview() = 0;
    virtual bool RequestReviewIfRelevant() = 0;
    virtual void OpenMoreGames() = 0;
    virtual void Share(const std::string& caption, const std::string& text, const std::string& imagePath) = 0;
    virtual std::string GetExperiment(const std::string& id, const std::string& control) = 0;

  protected:
    // The error line of LogError: the message, then "(" + the exception's message + ")" when given.
    static std::string errorLine(const std::string& message, const std::exception* ex);
    // The information line of Event: the tag, "(", the arguments separated by ",", ")".
    static std::string eventLine(const std::string& tag, const std::vector<std::string>& args);
};
