// Loads the simple end screen from its screen scene when it starts, shows it with its transition once it
// is loaded, and removes the screen's background star 5 s later. Depends on: BRVUI, ZMEndScreen, eng core.
#pragma once

#include "eng/core.hpp"

class BRVUIScreenLoaderTest : public eng::Behaviour {
  public:
    BRVUIScreenLoaderTest() { setWantsUpdate(false); }
    void Start() override;
};
