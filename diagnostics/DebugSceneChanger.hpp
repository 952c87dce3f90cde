// A developer's way between scenes: while more than one finger touches the screen, it loads the scene
// of build index levelId in place of the loaded ones (every frame the touches stay).
// Depends on: eng core, input, scene.
#pragma once

#include "eng/core.hpp"

class DebugSceneChanger : public eng::Behaviour {
  public:
    void Update() override;
    int levelId = 1;
};
