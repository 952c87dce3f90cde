// The advert service, set up once at start-up with the configured app id. Depends on: eng trace.
#pragma once

#include <string>

namespace BRV::Advertisement {

class Manager {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        appId.clear();
        testMode = false;
        initialised = false;
    }

    // Keeps the app id and test mode (allowPrecache is not used).
    static void Init(const std::string& appId, bool testMode, bool allowPrecache);
    static inline std::string appId;
    static inline bool testMode = false;
    static inline bool initialised = false;
};

} // namespace BRV::Advertisement
