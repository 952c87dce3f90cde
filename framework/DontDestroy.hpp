// Keeps its scene object across scene loads. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class DontDestroy : public eng::Behaviour {
  public:
    void Awake() override { eng::DontDestroyOnLoad(&gameObject()); }
};
