// An invisible kill zone: hides its own renderer and destroys the object of any 3D body that hits it.
// Depends on: eng core, physics and render.
#pragma once

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"

class PhysicsDestroyer : public eng::Behaviour, public eng::CollisionListener {
  public:
    void Awake() override {
        if (auto* r = GetComponent<eng::render::Renderer>()) r->setEnabled(false);
    }
    void OnCollisionEnter(const eng::Collision& c) override {
        if (eng::Rigidbody* body = c.rigidbody.get()) eng::Destroy(&body->gameObject());
    }
};
