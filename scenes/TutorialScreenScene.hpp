// The scene of the tutorial's screen, loaded by the screen loader with the other screens: the match
// label over the platform, the go, fire and tilt labels, the skip and learn-to-play buttons, the tap
// and swipe instructions of the platform lesson and the reward text. Every label starts hidden; the
// tutorial shows the ones its stage needs. Depends on: eng scene and ui, the tutorial screen, its
// platform instructions and reward effect, UIColorAnimation, LocalizeLabel.
#pragma once

#include "eng/scene.hpp"

namespace tutorial_scene {

inline constexpr const char* kName = "TutorialScreen";

void Build(eng::Scene& scene);

} // namespace tutorial_scene
