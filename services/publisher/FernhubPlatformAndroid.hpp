// The publisher SDK back-end on Android: each call goes to one static method of the native class
// "fernhub.sdk.Fernhub" (NativeFernhubSDK; in this build its stand-in). The native side calls back on
// threads of its own; those calls only append to the component's queue under its lock, and the component
// runs the queue on the main thread in its next Update, first in, first out. Depends on:
// Fernhub::Platform, NativeFernhubSDK.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/publisher/FernhubPlatform.hpp"
#include "services/publisher/NativeFernhubSDK.hpp"

class Fernhub::PlatformAndroid : public Fernhub::Platform {
  public:
    // The actions waiting for the main thread, with the lock that guards them. Re-entrant: an action
    // that queues another (on the main thread) appends to the list being run, and the new one runs in
    // the same pass.
    struct CallList {
        struct Call {
            std::string note; // the information line written when it runs ("" for none)
            std::function<void()> action;
        };
        std::recursive_mutex lock;
        std::deque<Call> calls;
    };

    // A native-side callback object that hands its work to the main thread through the shared queue.
    class AndroidJavaProxyWithCallList {
      public:
        explicit AndroidJavaProxyWithCallList(std::shared_ptr<CallList> callList)
            : _callList(std::move(callList)) {}
        virtual ~AndroidJavaProxyWithCallList() = default;
        // Queues an action for the main thread (any thread may call it). A null action queues only the
        // information line.
        void callOnMainThread(std::function<void()> action);
        // Queues a call of a one-argument callback with its value.
        template <class T> void callOnMainThread(std::function<void(T)> callback, T value) {
            callOnMainThread(callback ? std::function<void()>([callback, value] { callback(value); })
                                      : std::function<void()>());
        }

      protected:
        std::shared_ptr<CallList> _callList;
    };

    // "fernhub.sdk.Fernhub$AdCompletionCallback": queues the advert's callback once.
    class AdCompletionHandler : public AndroidJavaProxyWithCallList, public NativeAdCompletionCallback {
      public:
        AdCompletionHandler(std::shared_ptr<CallList> callList, Fernhub::Callback adCallback)
            : AndroidJavaProxyWithCallList(std::move(callList)), _adCallback(std::move(adCallback)) {}
        // A second call queues nothing.
        void onCompleted() override;

      private:
        std::mutex taken_;
        Fernhub::Callback _adCallback;
    };

    // "fernhub.sdk.Fernhub$VolumeCallback": applies the native music volume as the master volume.
    class SetVolumeCallback : public AndroidJavaProxyWithCallList, public NativeVolumeCallback {
      public:
        SetVolumeCallback(std::shared_ptr<CallList> callList, PlatformAndroid* target)
            : AndroidJavaProxyWithCallList(std::move(callList)), _target(target) {}
        void onVolumeChanged() override;

      private:
        eng::Ref<PlatformAndroid> _target; // read on the main thread only
    };

    PlatformAndroid() : _callList(std::make_shared<CallList>()) {}

    // The native class "fernhub.sdk.Fernhub" (made when the component is created).
    std::shared_ptr<NativeFernhubSDK> _fernhubSDKClass;
    std::shared_ptr<CallList> _callList;

    void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                  const std::string& string2, const std::string& string3) override;
    void LogDebug(const std::string& message) override;
    void LogInfo(const std::string& message) override;
    void LogError(const std::string& message, const std::exception* ex) override;
    // Does nothing on Android.
    void Event(const std::string&, const std::vector<std::string>&) override {}
    void ShowAd(const std::string& tag, Fernhub::Callback callback) override;
    void SetIconSize(Fernhub::IconSize size) override;
    bool CheatMode() override;
    bool ScreenshotMode() override;
    float GameMusicVolume() override;
    void SetGameMusicVolume(float value) override;
    float GameSoundFxVolume() override;
    void SetGameSoundFxVolume(float value) override;
    void RequestReview() override;
    bool RequestReviewIfRelevant() override;
    void OpenMoreGames() override;
    void Share(const std::string& caption, const std::string& text, const std::string& imagePath) override;
    std::string GetExperiment(const std::string& id, const std::string& control) override;

    // Runs the queued actions in order until the queue is empty (Update calls it every frame). An action
    // that fails is logged and the rest still run.
    void RunCallList();

    void Awake() override;
    void Update() override { RunCallList(); }

  private:
    // The native class; none (logged) when it could not be found.
    NativeFernhubSDK* sdk();
};
