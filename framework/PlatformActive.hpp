// Switches its object on or off by where the game runs: on a device only with `android`, in the
// development environment also with `editor`. Depends on: eng app and core.
#pragma once

#include "eng/app.hpp"
#include "eng/core.hpp"

class PlatformActive : public eng::Behaviour {
  public:
    bool editor = true;
    bool ios = true;
    bool android = false;
    void Awake() override { gameObject().SetActive(android || (eng::app::isDevelopment() && editor)); }
};
