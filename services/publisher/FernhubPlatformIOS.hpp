// The publisher SDK back-end on iOS: fixed answers, and the two messages of the native iOS side (advert
// completion and volume). Depends on: Fernhub::Platform.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/publisher/FernhubPlatform.hpp"

class Fernhub::PlatformIOS : public Fernhub::Platform {
  public:
    // The pending advert completion, run by the native side's AdComplete.
    Fernhub::Callback adCallback;

    void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                  const std::string& string2, const std::string& string3) override;
    void LogDebug(const std::string& message) override;
    void LogInfo(const std::string& message) override;
    void LogError(const std::string& message, const std::exception* ex) override;
    void Event(const std::string& tag, const std::vector<std::string>& args) override;
    // Shows nothing of its own: keeps the callback for the native AdComplete, so the caller goes on once
    // the native side says the advert is over (a second advert meanwhile goes on at the same message).
    void ShowAd(const std::string& tag, Fernhub::Callback callback) override;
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
    std::vector<Fernhub::Callback> waiting_;
    void SetVolumeMessage(const std::string& volume) { SetVolume(volume); }
};
