// Raycasting of pointers into the 3D physics world through a camera: the colliders under a screen point,
// nearest first, as results of the event system.
#include <algorithm>

#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui {

namespace detail {
// The list is built on first use, so it does not depend on the order in which static objects of
// different source files are initialised.
std::vector<Ref<PhysicsRaycaster>>& physicsRaycasterList() {
    static std::vector<Ref<PhysicsRaycaster>> list;
    return list;
}
} // namespace detail

namespace {
void removeFromList(PhysicsRaycaster* p) {
    auto& l = detail::physicsRaycasterList();
    l.erase(std::remove_if(l.begin(), l.end(),
                           [p](const Ref<PhysicsRaycaster>& r) { return !r || r.get() == p; }),
            l.end());
}
} // namespace

PhysicsRaycaster::PhysicsRaycaster() { setWantsUpdate(false); }

render::Camera* PhysicsRaycaster::eventCamera() const { return gameObject().GetComponent<render::Camera>(); }

int PhysicsRaycaster::finalEventMask() const {
    const render::Camera* cam = eventCamera();
    // A layer must be in both masks to be hit; without a camera the event mask stands alone.
    return cam ? eventMask & static_cast<int>(cam->cullingMask) : eventMask;
}

void PhysicsRaycaster::OnEnable() {
    // Removing first keeps the raycaster from being listed twice and puts it at the end of the
    // list.
    removeFromList(this);
    detail::physicsRaycasterList().push_back(Ref<PhysicsRaycaster>(this));
    EventSystem::current();
}

void PhysicsRaycaster::OnDisable() { removeFromList(this); }

std::vector<PhysicsRaycaster*> PhysicsRaycaster::enabledRaycasters() {
    auto& l = detail::physicsRaycasterList();
    // Emptied references go first, so that none of the pointers handed out below is null. The
    // pointers do not own the raycasters.
    l.erase(std::remove_if(l.begin(), l.end(), [](const Ref<PhysicsRaycaster>& r) { return !r; }), l.end());
    std::vector<PhysicsRaycaster*> out;
    for (auto& r : l)
        out.push_back(r.get());
    return out;
}

void PhysicsRaycaster::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out) {
    render::Camera* cam = eventCamera();
    if (!isActiveAndEnabled() || !cam || !cam->isActiveAndEnabled() || cam->isDestroying()) return;
    // A camera that draws to part of the screen answers only for points within that part.
    if (!cam->pixelRect().Contains(screenPoint)) return;
    const physics::Ray ray = cam->ScreenPointToRay(glm::vec3(screenPoint, 0.0f));
    // The ray starts on the near plane; it ends on the far plane, however slanted it runs.
    const float along = glm::dot(ray.direction, cam->transform().forward());
    // A ray running sideways or backwards never reaches the far plane, and the division below
    // needs a value well above zero.
    if (along <= 1e-6f) return;
    // Dividing by the cosine of the slant stretches the depth to a length along the ray: a depth
    // of 100 and a cosine of 0.5 give 200.
    const float maxDistance = (cam->farClipPlane - cam->nearClipPlane) / along;
    // Written as a negation so that a NaN distance is turned away as well as zero or a negative
    // one.
    if (!(maxDistance > 0.0f)) return;
    for (const RaycastHit& hit : physics::RaycastAll(ray, maxDistance, finalEventMask())) {
        GameObject* go = hit.gameObject();
        if (!go) continue;
        RaycastResult r;
        r.gameObject = go->ref();
        r.module = Ref<PhysicsRaycaster>(this);
        r.overlay = false;
        r.cameraDepth = cam->depth;
        r.distance = hit.distance;
        r.screenPosition = screenPoint;
        r.worldPosition = hit.point;
        r.worldNormal = hit.normal;
        // Hits are appended, so results that other raycasters have already put in the list are
        // kept.
        out.push_back(r);
    }
}

} // namespace eng::ui
