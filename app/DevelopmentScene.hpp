// --dev --scene NAME: a development scene opened in the running game. The game starts as it always does
// (the entry scene, the loading scene with its services and screens, the game scene and its menu); once
// the menu is up the development scene is loaded additively over it, so that its components find the
// services, screens and cameras they are written against. Depends on: eng scene, events and log, the
// game state manager.
#pragma once

#include <string>

#include "eng/events.hpp"

namespace development_scene {

// Loads `scene` additively the first time the game state becomes Menu (with one log line). The
// subscription keeps the wait: hold it for the run.
[[nodiscard]] eng::Subscription OpenAtMenu(const std::string& scene);

} // namespace development_scene
