// A development scene with the game's UI widgets on one screen, for trying them by hand or by script:
// a busy button (and the button that ends its busy state), a tooltip button, a push button with its
// pressed sprite and a toggle button. Depends on: eng scene and ui, the widgets of game/screens.
#pragma once

#include "eng/scene.hpp"

namespace widgets_scenes {

inline constexpr const char* kWidgets = "WidgetsTest";
inline constexpr const char* kBusyButton = "BusyButton";
inline constexpr const char* kBusyDoneButton = "BusyDoneButton";
inline constexpr const char* kTooltipButton = "TooltipButton";
inline constexpr const char* kPushButton = "PushButton";
inline constexpr const char* kToggleButton = "ToggleButton";

void BuildWidgets(eng::Scene& scene);
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace widgets_scenes
