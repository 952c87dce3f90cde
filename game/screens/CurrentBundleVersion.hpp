// The version text of this build, compared at start-up with the one the previous run stored.
// Depends on: nothing.
#pragma once

#include <string>

class CurrentBundleVersion {
  public:
    static inline const std::string version = "2.0";
};
