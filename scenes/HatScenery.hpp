// The hats as the scenes make them: the five hat models (small meshes in the colour of the shapes that
// wear them), the shapes of the coin rush that wear their hats, and the end screen's hat panel with its
// four animations. Depends on: eng core, render and ui, the hat classes of the world and the screens.
#pragma once

#include <string>

#include "eng/core.hpp"
#include "game/core/QXMatchType.hpp"

class ZMHatUnlockAnimationController;

namespace hat_scenery {

// The rush's own shapes: the game's shape of a colour, wearing its hat in view.
inline const std::string kRushTriangle = "CoinRush/Triangle";
inline const std::string kRushSquare = "CoinRush/Square";
inline const std::string kRushCircle = "CoinRush/Circle";
inline const std::string kRushHexagon = "CoinRush/Hexagon";

// Registers the hat models at "Hats/<name>" and the rush shapes, once (later calls do nothing).
void RegisterHatTemplates();

// The hat panel under the end screen's panel: the revealed hat with its unlock score, the label shown
// when no hat is left, and the panel's animator.
ZMHatUnlockAnimationController* BuildHatPanel(eng::Transform& panel);

} // namespace hat_scenery
