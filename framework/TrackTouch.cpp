// The scene-object and touch followers.
#include "framework/TrackTouch.hpp"

#include "eng/input.hpp"

namespace {
// The result can still be null when there is no main camera either, so callers must check it.
eng::render::Camera* OwnCamera(const eng::Ref<eng::render::Camera>& cam) {
    eng::render::Camera* c = cam.get();
    return c ? c : eng::render::Camera::main();
}
} // namespace

void TrackSceneObject::Start() { position = startPosition = transform().position(); }

void TrackSceneObject::Update() {
    eng::GameObject* target = trackObject.get();
    eng::render::Camera* targetCam = trackObjectCamera.get();
    eng::render::Camera* own = OwnCamera(cam);
    if (!target || !targetCam || !own) return;
    glm::vec3 screen = targetCam->WorldToScreenPoint(target->transform().position());
    // The projected z belongs to the target's camera; it is replaced by this object's own depth
    // before the point goes back through the other camera.
    screen.z = depth;
    const glm::vec3 world = own->ScreenToWorldPoint(screen);
    position = {world.x, world.y, startPosition.z};
    transform().setPosition(position);
}

void TrackTouch::Start() { position = startPosition = transform().position(); }

void TrackTouch::Update() {
    bool have = false;
    glm::vec2 screen{0.0f};
    // A touch wins over the mouse, which is read only when no finger is down.
    if (eng::input::touchCount() > 0) {
        screen = eng::input::getTouch(0).position;
        have = true;
    } else if (eng::input::getMouseButton(0)) {
        screen = eng::input::mousePosition();
        have = true;
    }
    if (eng::render::Camera* own = OwnCamera(cam); have && own) {
        const glm::vec3 world = own->ScreenToWorldPoint({screen.x, screen.y, depth});
        position = {world.x, world.y, startPosition.z};
    }
    // With no press or no camera, position keeps its last value, so the object stays where the
    // last touch left it, or at its start.
    transform().setPosition(position);
}
