// Engine-private state of the object model: slot tables, the creation-ordered lists, pending destroys.
#pragma once

#include <vector>

#include "eng/core.hpp"

namespace eng {

struct Internals {
    // Every live object and component in creation order (null where one was freed this frame).
    static std::vector<GameObject*>& objects();
    static std::vector<Component*>& components();
    // The components whose class declares FixedUpdate, Update, LateUpdate (index 0, 1, 2), each in
    // creation order (null where one was freed this frame).
    static std::vector<Component*>& frameList(int phase);
    // Puts an awoken component not yet started in the creation-ordered list that runStarts walks.
    static void queueStart(Component* c);

    static void awake(Component* c);
    static void enable(Component* c);
    static void disable(Component* c);
    // Propagates an active-in-hierarchy change to a subtree.
    static void activate(GameObject* go);
    // Brings the kept active-in-hierarchy flag of go and its subtree up to date after go's own flag or
    // parent changed (no callbacks run); Internals::activate/deactivate follow where it changed.
    static void refreshActive(GameObject* go);
    static void deactivate(GameObject* go);

    // Pending Starts / fixed / per-frame / late per-frame calls, in creation order.
    static void runStarts();
    static void runFixedUpdate();
    static void runUpdate();
    static void runLateUpdate();
    static void runInvokes();
    // Tears down what was destroyed (delayed destroys whose time has come included).
    static void endOfFrame();
    // Tears one object down now, children first.
    static void teardown(GameObject* go);
    static void teardownComponent(Component* c);
    // Takes a torn-down transform out of its parent's children (see object.cpp), and closes the holes left.
    static void leaveParent(Transform* t);
    static void closeChildHoles();
    static void compact();
    // Takes a torn-down entry out of its creation-ordered list (the gap closes at compaction).
    static void unlist(Component* c);
    static void unlist(GameObject* go);
    static void moveToScene(GameObject* go, Scene* s);
    static void setScene(GameObject* go, Scene* s) { go->scene_ = s; }
    // Destroys everything (shutdown and tests).
    static void destroyAll();
    static void reset();
};

} // namespace eng
