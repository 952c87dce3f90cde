/*
 * Creates the objects that carry the notification components: the responder for the game, and a
 * development scene with its own camera, the developer list, the test buttons and the badge. The
 * scene's builder runs only through its registered name.
 */
#include "scenes/NotificationScenes.hpp"

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "services/Notify/BRVNotificationGUI.hpp"
#include "services/Notify/ZMNotifcationBadge.hpp"
#include "services/Notify/ZMNotificationResponder.hpp"
#include "services/Notify/ZMNotificationTest.hpp"

using namespace eng;

namespace notification_scenes {

void PlaceNotificationResponder() {
    GameObject::Create(kResponderObject)->AddComponent<ZMNotificationResponder>();
}

// The scene argument is unused, and the camera supplies a plain background for the pieces.
void BuildNotificationsTest(Scene&) {
    auto* camGo = GameObject::Create("NotificationsCamera");
    auto* cam = camGo->AddComponent<render::Camera>();
    cam->clearFlags = render::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.12f, 0.12f, 0.16f, 1.0f};
    // The developer list names its own object and takes the right edge of the screen.
    GameObject::Create("NotificationList")->AddComponent<BRV::Notify::BRVNotificationGUI>();
    GameObject::Create("NotificationTest")->AddComponent<ZMNotificationTest>();
    auto* badge = GameObject::Create("NotificationBadge")->AddComponent<ZMNotifcationBadge>();
    badge->notificationBadgeRect = {20.0f, 20.0f, 64.0f, 64.0f};
}

// The check makes repeated calls harmless.
void RegisterDevelopmentScenes() {
    if (!scene::isRegistered(kNotificationsTest))
        scene::registerScene(kNotificationsTest, BuildNotificationsTest);
}

} // namespace notification_scenes
