/*
 * Each overload narrows its argument to a transform, which is then reparented; a null argument is
 * ignored.
 */
#include "framework/DynamicObjects.hpp"

void DynamicObjects::Add(eng::Transform* t) {
    if (!t) return;
    DynamicObjects* root = Instance();
    t->SetParent(root ? &root->transform() : nullptr, true);
}

void DynamicObjects::Add(eng::GameObject* go) {
    if (go) Add(&go->transform());
}

void DynamicObjects::Add(eng::Component* c) {
    if (c) Add(&c->gameObject());
}
