// Keeps its object looking at a target. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class PointTowardsObject : public eng::Behaviour {
  public:
    eng::Ref<eng::Transform> target;
    void Update() override {
        if (eng::Transform* t = target.get()) transform().LookAt(t->position());
    }
};
