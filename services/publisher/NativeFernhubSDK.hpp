// The native side of the publisher's SDK as the Android back-end calls it: the static methods of the
// class "fernhub.sdk.Fernhub" and its two callback interfaces. The native side may call the callbacks on
// threads of its own. NativeFernhubSDK::FindClass gives the class by name; this build has one native
// side, the stand-in of NativeFernhubStandIn.hpp. Depends on: nothing.
#pragma once

#include <memory>
#include <string>

// "fernhub.sdk.Fernhub$AdCompletionCallback": the advert under the tag is over.
class NativeAdCompletionCallback {
  public:
    virtual ~NativeAdCompletionCallback() = default;
    virtual void onCompleted() = 0;
};

// "fernhub.sdk.Fernhub$VolumeCallback": the publisher's volumes changed.
class NativeVolumeCallback {
  public:
    virtual ~NativeVolumeCallback() = default;
    virtual void onVolumeChanged() = 0;
};

// "fernhub.sdk.Fernhub": one method per static method of the class, in its names.
class NativeFernhubSDK {
  public:
    virtual ~NativeFernhubSDK() = default;
    // The class of that name ("fernhub.sdk.Fernhub"); none (and a log line) for another name.
    static std::shared_ptr<NativeFernhubSDK> FindClass(const std::string& name);

    virtual void logEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                          const std::string& string2, const std::string& string3) = 0;
    virtual void logDebug(const std::string& message) = 0;
    virtual void logInfo(const std::string& message) = 0;
    virtual void logError(const std::string& message, const std::string& stackTrace) = 0;
    // The SDK keeps the handler until it calls onCompleted (once for every showAd, also without advert).
    virtual void showAd(const std::string& tag, std::shared_ptr<NativeAdCompletionCallback> handler) = 0;
    virtual void setIconSize(int size) = 0;
    virtual bool isCheatMode() = 0;
    virtual bool isScreenshotMode() = 0;
    virtual float getMusicVolume() = 0;
    virtual void setMusicVolume(float value) = 0;
    virtual float getSoundFxVolume() = 0;
    virtual void setSoundFxVolume(float value) = 0;
    virtual void requestReview() = 0;
    virtual bool requestReviewIfRelevant() = 0;
    virtual void openMoreGames() = 0;
    virtual void share(const std::string& caption, const std::string& text, const std::string& imagePath) = 0;
    virtual std::string getExperiment(const std::string& id, const std::string& control) = 0;
    virtual void setVolumeCallback(std::shared_ptr<NativeVolumeCallback> callback) = 0;
};
