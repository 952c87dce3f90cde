/*
 * Registers one scene builder by name; when the builder runs, it makes one object per gesture
 * detector, with default settings and no listener attached.
 */
#include "scenes/GestureScenes.hpp"

#include "eng/core.hpp"
#include "framework/BRVSwipeControl.hpp"
#include "framework/BRVTapControl.hpp"

namespace gesture_scenes {

void RegisterDevelopmentScenes() {
    if (eng::scene::isRegistered(kGestures)) return;
    eng::scene::registerScene(kGestures, [](eng::Scene&) {
        eng::GameObject::Create("SwipeControl")->AddComponent<BRVSwipeControl>();
        eng::GameObject::Create("TapControl")->AddComponent<BRVTapControl>();
    });
}

} // namespace gesture_scenes
