// A stand-in of the publisher's native Android SDK ("fernhub.sdk.Fernhub"), so the Android back-end runs
// on the desktop (`--platform android`) and in tests. It answers every call as the real SDK's contract
// says: every showAd gets one onCompleted, by default from a thread of its own, as the native side does;
// the volumes are kept; the cheat and screenshot flags are plain fields; getExperiment gives the control.
// Tests may hold the adverts and answer them themselves, from any thread, and report volume changes.
// Depends on: NativeFernhubSDK, the standard thread library.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/publisher/NativeFernhubSDK.hpp"

class NativeFernhubStandIn : public NativeFernhubSDK {
  public:
    // How showAd answers: from a new thread (the native side's way), at once on the calling thread, or
    // not until the test takes the held handlers.
    enum class AdAnswer { OtherThread, CallingThread, Held };

    ~NativeFernhubStandIn() override;
    // The stand-in FindClass gives (made on first use, shared until ResetStatics).
    static std::shared_ptr<NativeFernhubStandIn> Current();
    // Waits for the answering threads and forgets the stand-in (tests, between runs).
    static void ResetStatics();

    std::atomic<AdAnswer> adAnswer{AdAnswer::OtherThread};
    std::atomic<bool> cheatMode{false}, screenshotMode{false};

    // The handlers of the adverts held so far (Held), handed over once.
    std::vector<std::shared_ptr<NativeAdCompletionCallback>> TakeHeldAdverts();
    // The native side changes its volumes and tells the registered callback (on the calling thread).
    void ChangeVolumes(float music, float soundFx);
    // Every call the game made, "name(arguments)", in order.
    std::vector<std::string> Calls() const;
    // Waits until every answering thread has answered.
    void Join();

    void logEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                  const std::string& string2, const std::string& string3) override;
    void logDebug(const std::string& message) override;
    void logInfo(const std::string& message) override;
    void logError(const std::string& message, const std::string& stackTrace) override;
    void showAd(const std::string& tag, std::shared_ptr<NativeAdCompletionCallback> handler) override;
    void setIconSize(int size) override;
    bool isCheatMode() override;
    bool isScreenshotMode() override;
    float getMusicVolume() override;
    void setMusicVolume(float value) override;
    float getSoundFxVolume() override;
    void setSoundFxVolume(float value) override;
    void requestReview() override;
    bool requestReviewIfRelevant() override;
    void openMoreGames() override;
    void share(const std::string& caption, const std::string& text, const std::string& imagePath) override;
    std::string getExperiment(const std::string& id, const std::string& control) override;
    void setVolumeCallback(std::shared_ptr<NativeVolumeCallback> callback) override;

  private:
    void record(std::string call);
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::shared_ptr<NativeAdCompletionCallback>> held_;
    std::vector<std::thread> answering_;
    std::shared_ptr<NativeVolumeCallback> volumeCallback_;
    float music_ = 1.0f, soundFx_ = 1.0f;
};
