// The 2D world behind eng/physics.hpp: one Box2D world, the colliders, bodies and joints in it, their sync
// with Transforms, and contact gathering. Private to the physics module.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "eng/physics.hpp"

namespace eng::phys2 {

// The 2D pose of a Transform: x-y position, angle about z in degrees, x-y scale.
struct Pose2 {
    glm::vec2 position{0.0f};
    float angle = 0.0f;
    glm::vec2 scale{1.0f};
};
Pose2 poseOf(const Transform& t);

// What a fixture was last built from; a change rebuilds it.
struct FixtureKey {
    int kind = -1; // 0 box, 1 circle
    glm::vec2 size{0.0f};
    float radius = 0.0f;
    glm::vec2 offset{0.0f};
    glm::vec2 relPosition{0.0f};
    float relAngle = 0.0f;
    glm::vec2 scale{0.0f};
    bool trigger = false;
    float friction = 0.0f, bounciness = 0.0f, density = 0.0f;
    const b2Body* body = nullptr;
    bool operator==(const FixtureKey&) const = default;
};

} // namespace eng::phys2

namespace eng {

struct Collider2D::Impl {
    bool inWorld = false;
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr; // a static body of its own when no Rigidbody2D holds it
    Rigidbody2D* attached = nullptr;
    phys2::FixtureKey key;
    int lastLayer = -1;
};

struct Rigidbody2D::Impl {
    bool inWorld = false;
    b2Body* body = nullptr;
    glm::vec2 writtenPosition{0.0f};
    float writtenAngle = 0.0f;
    bool hasWritten = false;
    glm::vec2 pendingVelocity{0.0f};
    float pendingAngular = 0.0f;
    bool moving = false; // a kinematic MovePosition is under way
    glm::vec2 moveTarget{0.0f};
};

struct Joint2D::Impl {
    bool inWorld = false;
    b2Joint* joint = nullptr;
    bool dirty = true;
};

} // namespace eng

namespace eng::phys2 {

struct PairKey {
    std::uint64_t a = 0, b = 0;
    bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};
struct PairData {
    Ref<Collider2D> a, b;
    bool trigger = false;
    std::vector<ContactPoint2D> points; // normal from a towards b
};

struct World {
    World();
    ~World();
    std::unique_ptr<b2World> b2;
    std::unique_ptr<b2ContactFilter> filter;
    std::unique_ptr<b2DestructionListener> destruction;
    b2Body* ground = nullptr; // the anchor of joints with no connected body
    std::vector<Collider2D*> colliders;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Joint2D*> joints;
    bool structureDirty = true;
    std::array<std::uint32_t, 32> collides{};
    bool queriesHitTriggers = true;
    std::map<PairKey, PairData> touching;
};

World& world();
bool hasWorld();
void sync();
void stepWorld(float dt);
std::uint64_t slotKey(const Component* c);
Collider2D* colliderOf(const b2Fixture* f);

inline b2Vec2 b2v(const glm::vec2& v) { return {v.x, v.y}; }
inline glm::vec2 gl(const b2Vec2& v) { return {v.x, v.y}; }

void addCollider(Collider2D* c);
void removeCollider(Collider2D* c);
void addBody(Rigidbody2D* b);
void removeBody(Rigidbody2D* b);
void addJoint(Joint2D* j);
void removeJoint(Joint2D* j);

} // namespace eng::phys2
