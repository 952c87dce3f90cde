// The 3D world behind eng/physics.hpp: one Bullet dynamics world, the colliders and bodies in it, their
// sync with Transforms, and contact gathering. Private to the physics module.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "eng/physics.hpp"

namespace eng::phys3 {

// What a Bullet object stands for: a collider of its own (static, trigger or part of no body) or a body.
struct Owner {
    Collider* collider = nullptr; // standalone collider
    Rigidbody* body = nullptr;    // a body (its colliders are children of its compound)
};

// The pose a collider or body takes from its Transform.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

inline btVector3 bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 gl(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion bt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat gl(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform toBt(const glm::vec3& p, const glm::quat& q);

// The world pose of a Transform (position, rotation, lossy scale).
Pose poseOf(const Transform& t);

// Shape parameters a collider was last built from; a change rebuilds the shape.
struct ShapeKey {
    int kind = -1; // 0 box, 1 sphere, 2 mesh
    glm::vec3 size{0.0f};
    glm::vec3 scale{0.0f};
    float radius = 0.0f;
    const CollisionMesh* mesh = nullptr;
    bool convex = false;
    bool operator==(const ShapeKey&) const = default;
};

} // namespace eng::phys3

namespace eng {

struct Collider::Impl {
    Collider* self = nullptr;
    bool inWorld = false;
    phys3::Owner owner;
    std::unique_ptr<btCollisionObject> object; // when standalone
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::shared_ptr<const CollisionMesh> meshKeep;
    phys3::ShapeKey key;
    Rigidbody* body = nullptr;     // the body whose compound holds this collider (non-triggers)
    Rigidbody* attached = nullptr; // the body this collider belongs to (triggers too)
    int childIndex = -1;
    btTransform lastWorld; // last pose given to Bullet (standalone)
    bool hasLastWorld = false;
    int lastLayer = -1;
    bool lastTrigger = false;
    int filterGroup = 0;
    int filterMask = 0;
};

struct Rigidbody::Impl {
    Rigidbody* self = nullptr;
    bool inWorld = false;
    phys3::Owner owner;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children;
    glm::vec3 writtenPosition{0.0f}; // the pose last written to the Transform
    glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasWritten = false;
    bool wasKinematic = false;
    float appliedMass = -1.0f;
    bool appliedGravity = true;
    glm::vec3 pendingVelocity{0.0f}, pendingAngular{0.0f};
};

} // namespace eng

namespace eng::phys3 {

// A contact pair between two colliders (ordered by slot), as gathered after a step.
struct PairKey {
    std::uint64_t a = 0, b = 0;
    bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};
struct PairData {
    Ref<Collider> a, b;
    bool trigger = false;
    std::vector<ContactPoint> points; // normal from b towards a
};

struct World {
    World();
    ~World();
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<Collider*> colliders; // enabled colliders, in enable order
    std::vector<Rigidbody*> bodies;   // enabled bodies
    bool structureDirty = true;
    std::array<std::uint32_t, 32> collides{}; // bit j of row i: layers i and j collide
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    std::map<PairKey, PairData> touching; // pairs touching after the last step
};

World& world();
bool hasWorld();
void ensureHook();

// Membership, called by the components.
void addCollider(Collider* c);
void removeCollider(Collider* c);
void addBody(Rigidbody* b);
void removeBody(Rigidbody* b);

// Re-attaches colliders to bodies and rebuilds shapes; moves static and kinematic things to their
// Transforms.
void sync();
// The world pose of a collider's shape and the shape itself (nullptr when it has none).
const btCollisionShape* shapeOf(const Collider& c, btTransform& worldPose);
// Builds (or rebuilds) the Bullet shape of a collider from its fields and the given scale. False when it
// has no shape (an empty mesh).
bool buildShape(Collider& c, const glm::vec3& scale, bool needConvex);
// Collision filter bits of a layer.
int layerBits(int layer);
int layerMaskFor(int layer);
// The layer and trigger flag behind a Bullet object, for filters and queries.
bool ownerLayer(const btCollisionObject* o, int& layer);
std::uint64_t slotKey(const Component* c);

} // namespace eng::phys3
