// The small steps every scene builder takes: an object placed under its parent, and a mesh drawn on an
// object with a material. Depends on: eng core and render.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"

namespace scene_parts {

// A new object under `parent` (the scene's root without one) at the local position `pos`.
inline eng::GameObject* make(const char* name, eng::Transform* parent = nullptr,
                             glm::vec3 pos = glm::vec3(0.0f)) {
    auto* go = eng::GameObject::Create(name, parent);
    go->transform().localPosition = pos;
    return go;
}

// The mesh drawn on `go` with the material, through a filter and a renderer of its own.
inline eng::render::MeshRenderer* drawn(eng::GameObject* go, std::shared_ptr<eng::render::Mesh> mesh,
                                        std::shared_ptr<eng::render::Material> mat) {
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(std::move(mesh));
    auto* r = go->AddComponent<eng::render::MeshRenderer>();
    r->setSharedMaterial(std::move(mat));
    return r;
}

// What triggers feel of a moving thing: a "Touch" child with a trigger circle on a weightless body of its
// own (a child, so the body never turns its parent), since a trigger only meets another on a moving body.
inline void addTouch(eng::Transform* parent, float radius = 0.6f) {
    auto* touch = make("Touch", parent);
    auto* body = touch->AddComponent<eng::Rigidbody2D>();
    body->gravityScale = 0.0f;
    body->freezeRotation = true;
    auto* circle = touch->AddComponent<eng::CircleCollider2D>();
    circle->radius = radius;
    circle->isTrigger = true;
}

} // namespace scene_parts
