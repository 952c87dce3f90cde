/*
 * Turns mouse and touch state into press tests on one object. Each test checks the input state
 * first and casts a ray from the main camera only when there is a press to place. UpdateInputs
 * copies the two held-down tests into the flags that InputDown reads, so those flags are as fresh
 * as its last call.
 */
#include "framework/QXBehaviour.hpp"

#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "framework/BRVExtensions.hpp"

bool QXBehaviour::ContainsChild(const eng::GameObject* parent, const eng::GameObject* child) {
    if (!parent || !child) return false;
    return BRV::Extensions::SceneObject_::BRVSceneObjectExtensions::ContainsChild(*parent, child);
}

bool QXBehaviour::ScreenPositionInBounds(glm::vec2 screenPosition) const {
    const eng::render::Camera* cam = eng::render::Camera::main();
    if (!cam) return false;
    const eng::physics::Ray ray = cam->ScreenPointToRay(glm::vec3(screenPosition, 0.0f));
    eng::RaycastHit hit;
    // Only the hit this ray reports is tested, so a collider of another object in front of this
    // one makes the answer false.
    if (!eng::physics::Raycast(ray, hit, eng::kInfinity, eng::kDefaultRaycastLayers)) return false;
    if (!hit.collider) return false;
    return ContainsChild(&gameObject(), hit.gameObject());
}

bool QXBehaviour::IsMouseDownWithinBounds() const {
    return eng::input::getMouseButton(0) && ScreenPositionInBounds(eng::input::mousePosition());
}

bool QXBehaviour::IsTouchDownWithinBounds() const {
    if (eng::input::touchCount() < 1) return false;
    const eng::input::Touch t = eng::input::getTouch(0);
    return BRV::Extensions::Touch_::BRVExtensionsTouch::IsActive(t) && ScreenPositionInBounds(t.position);
}

// True only in the frame the button goes down, whereas IsMouseDownWithinBounds stays true while it
// is held over the object.
bool QXBehaviour::DidMouseDown() const {
    return eng::input::getMouseButtonDown(0) && ScreenPositionInBounds(eng::input::mousePosition());
}

bool QXBehaviour::DidTouchDown() const {
    if (eng::input::touchCount() < 1) return false;
    const eng::input::Touch t = eng::input::getTouch(0);
    return t.phase == eng::input::TouchPhase::Began && ScreenPositionInBounds(t.position);
}

void QXBehaviour::UpdateInputs() {
    // Sliding off the object clears the flag even though the button is still held.
    InputCheck(_mouseDown, IsMouseDownWithinBounds());
    InputCheck(_touchDown, IsTouchDownWithinBounds());
}
