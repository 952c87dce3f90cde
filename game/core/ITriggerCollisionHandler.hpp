// A component that answers trigger contacts that another object forwards to it. Depends on: eng physics.
#pragma once

#include "eng/physics.hpp"

class ITriggerCollisionHandler {
  public:
    virtual ~ITriggerCollisionHandler() = default;
    virtual void OnTriggerCollision(eng::Collider& collider) = 0;
};
