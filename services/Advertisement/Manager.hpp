// The advert service, set up once at start-up with the configured app id. Depends on: eng trace.
#pragma once

#include <string>

namespace BRV::Advertisement {

class Manager {
  public:
    // Keeps the app id and test mode (allowPrecache is not used).
    static void Init(const std::string& appId, bool testMode, bool allowPrecache);
    static inline std::string appId;
    static inline bool testMode = false;
    static inline bool initialised = false;
};

} // namespace BRV::Advertisement
