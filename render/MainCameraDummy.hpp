// Keeps a single main camera: when another object already carries the "MainCamera" tag, this one
// gives its tag up. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class MainCameraDummy : public eng::Behaviour {
  public:
    void Start() override {
        if (eng::FindGameObjectsWithTag("MainCamera").size() > 1) gameObject().tag = "";
    }
};
