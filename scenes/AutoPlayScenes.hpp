// A development scene for scored self-play: loaded over the menu, it switches the game manager's
// autoplay override on in every scored game (a restart clears the override), so the platform plays
// each game by itself while the game scores it. Depends on: eng scene, QXGameManager.
#pragma once

#include "eng/core.hpp"
#include "eng/scene.hpp"

namespace autoplay_scenes {

inline constexpr const char* kAutoPlayOverride = "AutoPlayOverrideTest";

// Switches the override on once a scored game runs without it.
class AutoPlayOverrideSwitch : public eng::Behaviour {
  public:
    void Update() override;
    int switchedOn = 0; // the games it has switched on
};

void BuildAutoPlayOverride(eng::Scene& scene);
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace autoplay_scenes
