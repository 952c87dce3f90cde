// The small steps every scene builder takes: an object placed under its parent, a mesh drawn on an
// object with a material, the touch of a moving thing, an animator's controller that plays one clip, and
// a one-off burst of particles from a sphere.
// Depends on: eng core, physics, render and animation.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"

namespace scene_parts {

// A one-off burst from a sphere, played when asked, its particles left in the world.
struct SphereBurst {
    float duration = 0.5f;
    int count = 20;
    float radius = 0.2f;
    eng::MinMax lifetime, speed, size;
    eng::MinMaxColor color;
    float gravity = 0.0f;
};
inline eng::ParticleSystem* AddSphereBurst(eng::GameObject* go, const SphereBurst& b) {
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = b.duration;
    ps->rateOverTime = 0.0f;
    ps->bursts = {eng::ParticleBurst{0.0f, b.count, 1, 0.01f}};
    ps->shape = eng::ParticleShape::Sphere;
    ps->radius = b.radius;
    ps->startLifetime = b.lifetime;
    ps->startSpeed = b.speed;
    ps->startSize = b.size;
    ps->startColor = b.color;
    ps->gravityModifier = b.gravity;
    ps->simulationSpace = eng::SimulationSpace::World;
    return ps;
}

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

// An animator state of that name playing the clip (none: a state that holds still).
inline eng::AnimatorState animatorState(const std::string& name, std::shared_ptr<eng::AnimationClip> clip) {
    eng::AnimatorState s;
    s.name = name;
    s.clip = std::move(clip);
    return s;
}

// A controller of one layer with one state, named as the clip, that plays the clip.
inline std::shared_ptr<eng::AnimatorController> playing(std::shared_ptr<eng::AnimationClip> clip) {
    eng::AnimatorState state;
    state.name = clip->name;
    state.clip = std::move(clip);
    eng::AnimatorLayer layer;
    layer.states = {state};
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->layers.push_back(layer);
    return controller;
}

} // namespace scene_parts
