// The event system: this frame's touches raycast through every enabled raycaster (canvases and the 3D
// world) and turned into enter, exit, down, up, click and drag calls (touch rules: a pointer exists while
// its finger is down).
#include <algorithm>

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "eng/ui.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui {

namespace {
// Empty until current() finds or makes a system, and emptied again by OnDestroy, so each reader
// goes through get() and must allow for null.
Ref<EventSystem>& currentRef() {
    static Ref<EventSystem> r;
    return r;
}

// The tests run from the coarsest rule to the finest, and a later one counts only when the earlier
// ones tie. An overlay with sortingOrder 0 comes before a camera canvas with sortingOrder 5,
// because overlay is compared first. Hits equal in everything keep the order the raycasters gave
// them, as RaycastAll sorts stably.
bool resultBefore(const RaycastResult& a, const RaycastResult& b) {
    // Canvases draw over the 3D world; among 3D hits the later camera's come first, then the nearest.
    const bool canvasA = static_cast<bool>(a.graphic), canvasB = static_cast<bool>(b.graphic);
    if (canvasA != canvasB) return canvasA;
    if (!canvasA) {
        if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
        return a.distance < b.distance;
    }
    if (a.overlay != b.overlay) return a.overlay; // overlays draw over every camera
    if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
}

// The nearest object that is an ancestor of (or is) both.
GameObject* commonRoot(GameObject* a, GameObject* b) {
    // A null result, here or for objects in separate hierarchies, makes the loops in enterExit run
    // up to the topmost parent.
    if (!a || !b) return nullptr;
    for (Transform* t = &a->transform(); t; t = t->parent())
        for (Transform* u = &b->transform(); u; u = u->parent())
            if (t == u) return &t->gameObject();
    return nullptr;
}
} // namespace

EventSystem* EventSystem::current() {
    if (EventSystem* es = currentRef().get()) return es;
    if (auto* found = FindObjectOfType<EventSystem>(true)) {
        currentRef() = Ref<EventSystem>(found);
        return found;
    }
    GameObject* go = GameObject::Create("EventSystem");
    DontDestroyOnLoad(go);
    auto* es = go->AddComponent<EventSystem>();
    currentRef() = Ref<EventSystem>(es);
    return es;
}

void EventSystem::OnDestroy() {
    // Destroying a second system must not drop the reference to the one in use.
    if (currentRef().get() == this) currentRef().reset();
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) {
    std::vector<RaycastResult> out;
    for (GraphicRaycaster* r : GraphicRaycaster::enabledRaycasters())
        r->Raycast(screenPoint, out);
    for (PhysicsRaycaster* r : PhysicsRaycaster::enabledRaycasters())
        r->Raycast(screenPoint, out);
    std::stable_sort(out.begin(), out.end(), resultBefore);
    return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A negative id asks about every pointer. A lifted finger no longer counts although its entry
    // stays in pointers_, since the release clears pointerEnter.
    for (auto& p : pointers_)
        if ((pointerId < 0 || p->pointerId == pointerId) && p->pointerEnter) return true;
    return false;
}

void EventSystem::Process() {
    // A second call in the same frame would see the same touch phases again and send a second
    // PointerDown for one press.
    if (processedFrame_ == time::frameCount()) return;
    processedFrame_ = time::frameCount();
    const std::vector<input::Touch> touches = input::touches();
    for (const input::Touch& t : touches) {
        PointerEventData* p = nullptr;
        for (auto& q : pointers_)
            if (q->pointerId == t.fingerId) p = q.get();
        if (!p) {
            // The entry is kept after the finger lifts and taken up again by the next touch with
            // the same fingerId. Each is allocated on its own, so p stays valid when the vector
            // grows.
            pointers_.push_back(std::make_unique<PointerEventData>());
            p = pointers_.back().get();
            p->pointerId = t.fingerId;
            p->position = t.position;
        }
        const bool pressed = t.phase == input::TouchPhase::Began;
        const bool released = t.phase == input::TouchPhase::Ended || t.phase == input::TouchPhase::Canceled;
        // The stored position may date from the finger's previous touch: up at (100, 100) and down
        // again at (500, 300) is not a movement of (400, 200). The delta has to be taken before
        // position is overwritten.
        p->delta = pressed ? glm::vec2(0.0f) : t.position - p->position;
        p->position = t.position;
        const std::vector<RaycastResult> hits = RaycastAll(t.position);
        p->pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        processPress(*p, pressed, released);
        // processPress has already sent the exits of a released pointer; running enterExit again
        // would enter the object under a finger that is gone. Movement in the release frame
        // therefore gives no Drag call.
        if (!released) {
            enterExit(*p, p->pointerCurrentRaycast.gameObject.get());
            processDrag(*p);
        }
    }
}

void EventSystem::processPress(PointerEventData& p, bool pressed, bool released) {
    GameObject* over = p.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        p.eligibleForClick = true;
        p.delta = glm::vec2(0.0f);
        p.dragging = false;
        // Set before any handler is called, so that a handler's own choice is not overwritten
        // before processDrag reads it.
        p.useDragThreshold = true;
        p.pressPosition = p.position;
        p.pointerPressRaycast = p.pointerCurrentRaycast;
        if (p.pointerEnter.get() != over) enterExit(p, over);
        GameObject* newPressed = executeHierarchy(over, EventTriggerType::PointerDown, p);
        // An object that only takes clicks still has to become pointerPress, or the release would
        // have nothing to compare its click handler with.
        if (!newPressed) newPressed = eventHandler(over, EventTriggerType::PointerClick);
        const float now = time::unscaledTime();
        if (newPressed && newPressed == p.pointerPress.get() && now - p.clickTime < 0.3f)
            ++p.clickCount;
        else
            p.clickCount = 1;
        p.clickTime = now;
        p.pointerPress = newPressed ? newPressed->ref() : ObjectRef();
        p.rawPointerPress = over ? over->ref() : ObjectRef();
        // The drag target is chosen once, at the press, and kept until the release, so a drag goes
        // on when the finger leaves the object.
        GameObject* drag = eventHandler(over, EventTriggerType::Drag);
        p.pointerDrag = drag ? drag->ref() : ObjectRef();
        if (drag) executeOn(drag, EventTriggerType::InitializePotentialDrag, p);
    }
    if (released) {
        if (GameObject* press = p.pointerPress.get()) executeOn(press, EventTriggerType::PointerUp, p);
        GameObject* clickHandler = eventHandler(over, EventTriggerType::PointerClick);
        // Read again, because the PointerUp handler may have destroyed the object.
        GameObject* press = p.pointerPress.get();
        // A click needs the press and the release to lead to the same object. Down on a button's
        // label and up on its icon both lead to the button and click it; up over another button
        // does not.
        if (press && press == clickHandler && p.eligibleForClick)
            executeOn(press, EventTriggerType::PointerClick, p);
        p.eligibleForClick = false;
        p.pointerPress.reset();
        p.rawPointerPress.reset();
        // EndDrag is sent only if BeginDrag was, and dragging is cleared after it so the handler
        // still sees it set.
        if (GameObject* drag = p.pointerDrag.get(); drag && p.dragging)
            executeOn(drag, EventTriggerType::EndDrag, p);
        p.dragging = false;
        p.pointerDrag.reset();
        // Comes last, so the handlers of PointerUp, PointerClick and EndDrag run while the pointer
        // still counts as entered.
        enterExit(p, nullptr);
    }
}

void EventSystem::processDrag(PointerEventData& p) {
    GameObject* drag = p.pointerDrag.get();
    if (!drag) return;
    const bool moving = p.delta != glm::vec2(0.0f);
    if (!p.dragging && moving) {
        // Measured from the press position, not from the last frame, so slow movement adds up:
        // with a threshold of 10, steps of 4 pixels in a line start the drag at the third, at 12.
        // The first Drag call follows BeginDrag in the same frame.
        const bool far =
            !p.useDragThreshold || glm::distance(p.pressPosition, p.position) >= pixelDragThreshold;
        if (far) {
            executeOn(drag, EventTriggerType::BeginDrag, p);
            p.dragging = true;
        }
    }
    if (p.dragging && moving) {
        // When the drag belongs to another object, such as a list around a button, the pressed one
        // gets its PointerUp and loses the click. Clearing pointerPress makes this happen once. An
        // object that is both pressed and dragged keeps its press and can still be clicked at the
        // release.
        if (GameObject* press = p.pointerPress.get(); press && press != drag) {
            executeOn(press, EventTriggerType::PointerUp, p);
            p.eligibleForClick = false;
            p.pointerPress.reset();
            p.rawPointerPress.reset();
        }
        if (GameObject* d = p.pointerDrag.get()) executeOn(d, EventTriggerType::Drag, p);
    }
}

void EventSystem::enterExit(PointerEventData& p, GameObject* newEnter) {
    if (!newEnter || !p.pointerEnter) {
        // A copy, since a handler may lead to changes in p.hovered while the loop runs.
        const std::vector<ObjectRef> hovered = p.hovered;
        for (auto& h : hovered)
            executeOn(h.get(), EventTriggerType::PointerExit, p);
        p.hovered.clear();
        if (!newEnter) {
            p.pointerEnter.reset();
            return;
        }
    }
    GameObject* old = p.pointerEnter.get();
    if (old == newEnter) return;
    // Objects from the common ancestor up stay hovered and get no call. Moving from
    // list/rowA/label to list/rowB exits label and rowA, then enters rowB; list hears nothing.
    // With no old object the root is null and the whole chain above newEnter is entered.
    GameObject* root = commonRoot(old, newEnter);
    if (old) {
        for (Transform* t = &old->transform(); t && &t->gameObject() != root; t = t->parent()) {
            executeOn(&t->gameObject(), EventTriggerType::PointerExit, p);
            const ObjectRef r = t->gameObject().ref();
            p.hovered.erase(std::remove(p.hovered.begin(), p.hovered.end(), r), p.hovered.end());
        }
    }
    // Set between the two loops: exit handlers still see the old object, enter handlers the new
    // one.
    p.pointerEnter = newEnter->ref();
    for (Transform* t = &newEnter->transform(); t && &t->gameObject() != root; t = t->parent()) {
        executeOn(&t->gameObject(), EventTriggerType::PointerEnter, p);
        p.hovered.push_back(t->gameObject().ref());
    }
}

} // namespace eng::ui
