// The publisher SDK back-end on iOS: fixed answers, and the two messages of the native iOS side (advert
// completion and volume). Depends on: Fernhub::Platform.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/publisher/FernhubPlatform.hpp"

class Fernhub::PlatformIOS : public Fernhub::Platform {
  public:
    // The pending advert completion (nothing of this edition sets it: ShowAd does nothing on iOS).
    Fernhub::Callback adCallback;

    void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                  const std::string& string2, const std::string& string3) override;
    void LogDebug(const std::string& message) override;
    void LogInfo(const std::string& message) override;
    void LogError(const std::string& message, const std::exception* ex) override;
    void Event(const std::string& tag, const std::vector<std::string>& args) override;
    void ShowAd(const std::string&, Fernhub::Callback) override {}
    void SetIconSize(Fernhub::IconSize) override {}
    bool CheatMode() override { return false; }
    bool ScreenshotMode() override { return false; }
    float GameMusicVolume() override { return 1.0f; }
    void SetGameMusicVolume(float) override {}
    float GameSoundFxVolume() override { return 1.0f; }
    void SetGameSoundFxVolume(float) override {}
    void RequestReview() override {}
    bool RequestReviewIfRelevant() override { return true; }
    void OpenMoreGames() override {}
    void Share(const std::string&, const std::string&, const std::string&) override {}
    std::string GetExperiment(const std::string&, const std::string& control) override { return control; }

    // Native message: the advert is over; runs the pending callback once and clears it.
    void AdComplete();
    // Native message: the master volume as text (none: the native side sent null). Text that is not a
    // number is ignored.
    void SetVolume(const std::optional<std::string>& volume);

    const eng::MessageTable& messageTable() const override;

  private:
    void SetVolumeMessage(const std::string& volume) { SetVolume(volume); }
};
