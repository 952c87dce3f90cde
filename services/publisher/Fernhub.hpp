// The publisher SDK facade: every call goes to the platform component on the surviving "FernhubSDK"
// object, made on first use (the editor back-end on the desktop, the iOS or Android back-end by the
// run-time platform or by SelectPlatform). Also the master-volume handler and the joypad layer. Every facade
// call writes one trace line "fernhub <Operation> <arguments>". Depends on: eng core, audio, trace.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "services/publisher/FHJoypadManager.hpp"

class Fernhub {
  public:
    using Callback = std::function<void()>;
    using VolumeCallback = std::function<void(float)>;

    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();

    enum class IconSize { Small = 1, Large = 2 };

    // The back-end component: one per platform (Fernhub_Platform.hpp and the three back-end headers).
    class Platform;
    class PlatformEditor;
    class PlatformIOS;
    class PlatformAndroid;

    // Which back-end the next creation of the layer makes: "editor" (also "desktop"), "ios" or "android".
    // A layer of another kind that exists is destroyed, so the next facade call makes the chosen one.
    // An unknown name logs one line and keeps the choice as it was (false).
    static bool SelectPlatform(const std::string& name);
    // The back-end's name as SelectPlatform takes it, chosen now ("editor", "ios" or "android").
    static std::string SelectedPlatform();

    // The platform component, creating the "FernhubSDK" object when it is missing.
    static Platform* instance();

    static void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                         const std::string& string2, const std::string& string3);
    static void LogDebug(const std::string& message);
    static void LogInfo(const std::string& message);
    // ex may be null.
    static void LogError(const std::string& message, const std::exception* ex);
    // A publisher event with its arguments as texts.
    static void Event(const std::string& tag, const std::vector<std::string>& args);
    // Shows the advert of a placement tag; complete runs once, on the main thread, when it is over.
    static void ShowAd(const std::string& tag, Callback complete);
    // Tells the publisher the size of its overlay icon.
    static void SetIconSize(IconSize size);
    static bool CheatMode();
    static bool ScreenshotMode();
    static float GameMusicVolume();
    static void SetGameMusicVolume(float value);
    static float GameSoundFxVolume();
    static void SetGameSoundFxVolume(float value);
    static void RequestReview();
    static bool RequestReviewIfRelevant();
    static void OpenMoreGames();
    static void Share(const std::string& caption, const std::string& text, const std::string& imagePath);
    static std::string GetExperiment(const std::string& id, const std::string& control);

    // Replaces the platform's volume handler until the layer is made anew.
    static void SetVolumeCallback(VolumeCallback callback);
    // The default volume handler: the listener volume, then the mixer's music and sound-effect
    // attenuations from the publisher's volumes.
    static void ApplyMasterVolume(float masterVolume);

    // The joypad layer of the platform's joypadManager: the active controller's state, every slot, and
    // the named receivers of its events.
    static FHJoypadState joypad();
    static std::vector<FHJoypadState> joypads();
    static void RegisterJoypadCallback(FHJoypadCallback callback, const std::string& name);
    static void UnregisterJoypadCallback(const std::string& name);

  private:
    enum class Kind { ByRuntime, Editor, IOS, Android };
    static Kind chosenKind();
    static inline eng::ObjectRef _callbackReceiver;
    static inline eng::Ref<Platform> _platform;
    static inline Kind selected_ = Kind::ByRuntime;
    static inline Kind made_ = Kind::ByRuntime;
};

// "Small" or "Large".
const char* toString(Fernhub::IconSize size);
