// Hides the objects that only mark colliders: when it starts, unless showColliders is set, the renderer
// of every object tagged "Physics" is switched off. Depends on: eng core and render.
#pragma once

#include "eng/core.hpp"

class QXPhysicsDebug : public eng::Behaviour {
  public:
    QXPhysicsDebug() { setWantsUpdate(false); }
    bool showColliders = false;
    void Start() override;
};
