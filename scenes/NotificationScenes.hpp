// The local notifications in the scenes: the game's own receiver of opened notifications, placed in the
// entry scene, and the development scene of the notification pieces that nothing in the game creates:
// the developer list of the run's notifications at the right edge of the screen, the test buttons and
// the badge's place. Depends on: eng scene, services/Notify.
#pragma once

#include "eng/scene.hpp"

namespace notification_scenes {

inline constexpr const char* kNotificationsTest = "NotificationsTest";
inline constexpr const char* kResponderObject = "ZMNotificationResponder";

// The game's receiver of opened notifications (a surviving single instance).
void PlaceNotificationResponder();
void BuildNotificationsTest(eng::Scene& scene);
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace notification_scenes
