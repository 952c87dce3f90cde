// Raycasting of pointers per canvas, and the delivery of pointer calls to their receivers.
#include <algorithm>

#include "eng/ui.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui {

namespace detail {
std::vector<Ref<GraphicRaycaster>>& raycasterList() {
    static std::vector<Ref<GraphicRaycaster>> list;
    return list;
}
} // namespace detail

// ----- GraphicRaycaster -------------------------------------------------------------------------

GraphicRaycaster::GraphicRaycaster() { setWantsUpdate(false); }

Canvas* GraphicRaycaster::canvas() const { return gameObject().GetComponent<Canvas>(); }

void GraphicRaycaster::OnEnable() {
    auto& l = detail::raycasterList();
    // Dropping an old entry of this raycaster before adding it keeps it listed once, with the
    // latest enabled at the end. Empty references go in the same pass.
    l.erase(std::remove_if(l.begin(), l.end(),
                           [this](const Ref<GraphicRaycaster>& r) { return !r || r.get() == this; }),
            l.end());
    l.push_back(Ref<GraphicRaycaster>(this));
    EventSystem::current();
}

void GraphicRaycaster::OnDisable() {
    auto& l = detail::raycasterList();
    l.erase(std::remove_if(l.begin(), l.end(),
                           [this](const Ref<GraphicRaycaster>& r) { return !r || r.get() == this; }),
            l.end());
}

std::vector<GraphicRaycaster*> GraphicRaycaster::enabledRaycasters() {
    detail::prune();
    std::vector<GraphicRaycaster*> out;
    for (auto& r : detail::raycasterList())
        out.push_back(r.get());
    // The raw pointers do not keep the raycasters alive, so a caller must not hold on to them past
    // a point where components may be destroyed.
    return out;
}

void GraphicRaycaster::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled() || !isActiveAndEnabled()) return;
    RectTransform::CacheScope scope; // the layout pass's placements serve the hit tests too
    render::Camera* cam = c->eventCamera();
    const glm::vec3 camForward = detail::cameraForward(cam);
    const std::vector<Graphic*> graphics = c->graphicsInOrder(false);
    // Results carry the sorting order of the root canvas, so graphics of nested canvases compare
    // by their root's value and not by their own canvas's.
    Canvas* root = c->rootCanvas();
    // Walking backwards puts the last graphic in canvas order first among the results. The test
    // runs before the decrement, so the unsigned index is valid in the body and an empty list ends
    // at once.
    for (std::size_t i = graphics.size(); i-- > 0;) {
        Graphic* g = graphics[i];
        if (!g->raycastTarget) continue;
        // The plain rectangle test comes first, so the graphic's own Raycast is asked only about
        // points inside its rectangle.
        if (!rectangleContainsScreenPoint(g->rectTransform(), screenPoint, cam)) continue;
        if (ignoreReversedGraphics) {
            const glm::vec3 dir = g->transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
            // A graphic turned by 180 degrees about y has direction (0, 0, -1); against a camera
            // looking along (0, 0, 1) the dot product is -1 and it is skipped. One seen exactly
            // edge-on gives 0 and is skipped too.
            if (glm::dot(camForward, dir) <= 0.0f) continue;
        }
        if (!g->Raycast(screenPoint, cam)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject().ref();
        r.graphic = Ref<Graphic>(g);
        r.module = Ref<GraphicRaycaster>(this);
        r.sortingOrder = root->sortingOrder;
        r.depth = g->depth();
        // No event camera means the canvas is treated as an overlay on the screen.
        r.overlay = cam == nullptr;
        r.cameraDepth = detail::cameraDepth(cam);
        r.screenPosition = screenPoint;
        glm::vec2 local;
        // If the point cannot be brought into the plane of the graphic, the hit still counts and
        // the world position keeps its initial value.
        if (screenPointToLocalPoint(g->rectTransform(), screenPoint, cam, local))
            r.worldPosition = g->transform().TransformPoint(glm::vec3(local, 0.0f));
        out.push_back(r);
    }
}

// ----- pointer calls ----------------------------------------------------------------------------

namespace {
// Calls the component when it takes this kind of call; true when it does.
bool deliver(Component* c, EventTriggerType type, PointerEventData* e) {
    // With a null event this only asks whether the component implements the matching interface and
    // calls nothing; hasReceiver and executeOn rely on that. With an event, the comma expression
    // makes the call and then yields true, whatever the handler did.
    switch (type) {
    case EventTriggerType::PointerEnter:
        if (auto* h = dynamic_cast<IPointerEnterHandler*>(c)) return e ? (h->OnPointerEnter(*e), true) : true;
        break;
    case EventTriggerType::PointerExit:
        if (auto* h = dynamic_cast<IPointerExitHandler*>(c)) return e ? (h->OnPointerExit(*e), true) : true;
        break;
    case EventTriggerType::PointerDown:
        if (auto* h = dynamic_cast<IPointerDownHandler*>(c)) return e ? (h->OnPointerDown(*e), true) : true;
        break;
    case EventTriggerType::PointerUp:
        if (auto* h = dynamic_cast<IPointerUpHandler*>(c)) return e ? (h->OnPointerUp(*e), true) : true;
        break;
    case EventTriggerType::PointerClick:
        if (auto* h = dynamic_cast<IPointerClickHandler*>(c)) return e ? (h->OnPointerClick(*e), true) : true;
        break;
    case EventTriggerType::InitializePotentialDrag:
        if (auto* h = dynamic_cast<IInitializePotentialDragHandler*>(c))
            return e ? (h->OnInitializePotentialDrag(*e), true) : true;
        break;
    case EventTriggerType::BeginDrag:
        if (auto* h = dynamic_cast<IBeginDragHandler*>(c)) return e ? (h->OnBeginDrag(*e), true) : true;
        break;
    case EventTriggerType::Drag:
        if (auto* h = dynamic_cast<IDragHandler*>(c)) return e ? (h->OnDrag(*e), true) : true;
        break;
    case EventTriggerType::EndDrag:
        if (auto* h = dynamic_cast<IEndDragHandler*>(c)) return e ? (h->OnEndDrag(*e), true) : true;
        break;
    }
    return false;
}

// Shared by the search and the delivery, so an object counts as a receiver under the same
// conditions under which it would be called.
bool listening(const Component* c) {
    if (c->isDestroying()) return false;
    return c->isActiveAndEnabled();
}

bool hasReceiver(GameObject& go, EventTriggerType type) {
    for (auto& c : go.components())
        if (listening(c.get()) && deliver(c.get(), type, nullptr)) return true;
    return false;
}
} // namespace

// Calls every receiving component of one object (a receiver may add or destroy components meanwhile).
bool executeOn(GameObject* go, EventTriggerType type, PointerEventData& e) {
    if (!go) return false;
    // The receivers are gathered before the first call, because a handler that changes the
    // object's components would disturb a loop running over them. They are held as references,
    // which can turn out null if the component has gone.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (listening(c.get()) && deliver(c.get(), type, nullptr)) targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.get(); c && listening(c)) deliver(c, type, &e);
    return !targets.empty();
}

// Searches from the target itself up through its parents and stops at the nearest object with a
// receiver. A null target, or a chain without a receiver, gives null.
GameObject* eventHandler(GameObject* target, EventTriggerType type) {
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
        if (hasReceiver(t->gameObject(), type)) return &t->gameObject();
    return nullptr;
}

// Only the nearest receiving object gets the call; its ancestors do not, even if they take the
// same kind. The object is returned so that the caller knows who handled the event, or null if
// nobody did.
GameObject* executeHierarchy(GameObject* target, EventTriggerType type, PointerEventData& e) {
    GameObject* h = eventHandler(target, type);
    if (h) executeOn(h, type, e);
    return h;
}

// ----- EventTrigger -----------------------------------------------------------------------------

Event<PointerEventData&>& EventTrigger::on(EventTriggerType type) {
    for (auto& t : triggers)
        if (t.eventID == type) return *t.callback;
    triggers.push_back(Entry{type});
    return *triggers.back().callback;
}

void EventTrigger::run(EventTriggerType type, PointerEventData& e) {
    // Copies of the shared pointers are taken first, so a callback may add or remove triggers
    // without upsetting the loop or destroying the event that is being raised. Entries added
    // meanwhile are not called in this run.
    std::vector<std::shared_ptr<Event<PointerEventData&>>> hit;
    for (auto& t : triggers)
        if (t.eventID == type) hit.push_back(t.callback);
    for (auto& cb : hit)
        cb->raise(e);
}

} // namespace eng::ui
