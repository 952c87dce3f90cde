// The publisher SDK facade: every call goes to the platform component on the surviving "FernhubSDK"
// object, made on first use. On the desktop the editor back-end answers. Depends on: eng core.
#pragma once

#include <string>

#include "eng/core.hpp"

class Fernhub {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        _callbackReceiver = nullptr;
        _platform = nullptr;
    }

    enum class IconSize { Small = 1, Large = 2 };

    // The back-end component: one per platform.
    class Platform : public eng::Behaviour {
      public:
        virtual void LogEvent(const std::string& type, int int1, int int2, int int3,
                              const std::string& string1, const std::string& string2,
                              const std::string& string3) = 0;
        virtual void SetIconSize(IconSize size) = 0;
    };
    // The stand-alone imitation used on every platform other than Android and iOS.
    class PlatformEditor : public Platform {
      public:
        void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                      const std::string& string2, const std::string& string3) override;
        void SetIconSize(IconSize size) override;
    };

    // The platform component, creating the "FernhubSDK" object when it is missing.
    static Platform* instance();
    // Forwards one analytics event to the publisher.
    static void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                         const std::string& string2, const std::string& string3);
    // Tells the publisher the size of its overlay icon.
    static void SetIconSize(IconSize size);

  private:
    static inline eng::ObjectRef _callbackReceiver;
    static inline eng::Ref<Platform> _platform;
};

// "Small" or "Large".
const char* toString(Fernhub::IconSize size);
