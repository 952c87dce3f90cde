// Carries the quick-play entry's scene path across scene loads: its object is kept alive; nothing else.
// Depends on: eng core.
#pragma once

#include <string>

#include "eng/core.hpp"

class ZMQuickPlayHelper : public eng::Behaviour {
  public:
    ZMQuickPlayHelper() { setWantsUpdate(false); }
    std::string previousSceneAssetPath;

    void Awake() override { eng::DontDestroyOnLoad(&gameObject()); }
};
