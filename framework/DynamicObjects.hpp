// The persistent root under which spawned and pooled objects hang. Depends on: PersistentInstance.
#pragma once

#include "eng/core.hpp"
#include "framework/PersistentInstance.hpp"

class DynamicObjects : public PersistentInstance<DynamicObjects> {
  public:
    // Parents the transform under the root, keeping its world placement; without a root (a warning
    // is logged) it goes to the scene root.
    static void Add(eng::Transform* t);
    static void Add(eng::GameObject* go);
    static void Add(eng::Component* c);
};
