// Physics: 3D rigid bodies, box, sphere and mesh colliders, layer filtering and raycasts (Bullet); 2D
// bodies, box and circle colliders, triggers, distance joints and contacts (Box2D). Depends on: core, time,
// engine (the fixed-step hook). Main thread only.
//
// Colliders and bodies are components that follow their object's Transform: static colliders and kinematic
// bodies are moved to their Transform before each step and before each query; a dynamic body writes its pose
// back to its Transform after each step (and is teleported when game code moved the Transform). Contact and
// trigger callbacks are gathered during the step and handed out after it, so a callback may disable, pool or
// destroy the very object it touches. A component receives them by also deriving from CollisionListener
// (3D) or CollisionListener2D (2D); they reach the components of the collider's object and, when different,
// of its body's object. A collider or body that is disabled or destroyed leaves its contacts without an
// Exit call.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"

namespace eng {

// ---------------------------------------------------------------------------------------------
// Layers and queries (shared by both worlds). A layer mask has bit n set for layer n (0..31).
// ---------------------------------------------------------------------------------------------
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAllLayers = -1;
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Whether a query sees trigger colliders: as the world's queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// How a force is applied: continuous (N, per step), impulse (N*s), or straight to acceleration/velocity.
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

class Collider;
class Rigidbody;
class Collider2D;
class Rigidbody2D;

namespace physics {
// A ray: origin and direction (need not be normalised) in world units.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};
} // namespace physics

// ---------------------------------------------------------------------------------------------
// 3D
// ---------------------------------------------------------------------------------------------

// What a raycast hit. triangleIndex and textureCoord are set for mesh colliders that are not convex
// (-1 and (0, 0) otherwise); textureCoord is interpolated from the hit triangle's uvs.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;
    int triangleIndex = -1;
    glm::vec2 textureCoord{0.0f};
    glm::vec3 barycentricCoordinate{0.0f};
    // The hit collider's object / transform / body, or nullptr once it is gone.
    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // from the other collider towards this one
    float separation = 0.0f; // negative when penetrating
};

// A contact as seen by one side: `collider` is the other side's collider.
struct Collision {
    Ref<Collider> collider;
    Ref<Collider> thisCollider;
    Ref<Rigidbody> rigidbody;         // the other side's body, if any
    ObjectRef gameObject;             // the other side's object
    glm::vec3 relativeVelocity{0.0f}; // other minus this, at the moment the contact was gathered
    std::vector<ContactPoint> contacts;
};

// Mix into a component to receive 3D contact and trigger callbacks (after the step).
class CollisionListener {
  public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& c) { (void)c; }
    virtual void OnCollisionStay(const Collision& c) { (void)c; }
    virtual void OnCollisionExit(const Collision& c) { (void)c; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

// A triangle mesh for MeshCollider: positions, triangle indices (three per triangle) and optional uvs
// (one per position).
struct CollisionMesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;
    std::vector<glm::vec2> uv;
};

// Base of the 3D colliders. Fields may be changed at any time; the shape follows at the next sync.
class Collider : public Behaviour {
  public:
    Collider();
    ~Collider() override;
    bool isTrigger = false;
    glm::vec3 center{0.0f}; // offset in the object's local space

    // The body this collider belongs to (its own object's or a parent's), or nullptr.
    Rigidbody* attachedRigidbody() const;
    // Casts against this collider only.
    bool Raycast(const physics::Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);

    void OnEnable() override;
    void OnDisable() override;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

  private:
    std::unique_ptr<Impl> impl_;
};

struct BoxColliderDef {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool isTrigger = false;
};
// A box of `size` (local units, scaled by the object's scale) centred at `center`.
class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const BoxColliderDef& d);
    glm::vec3 size{1.0f};
};

struct SphereColliderDef {
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    bool isTrigger = false;
};
// A sphere; the radius is scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(const SphereColliderDef& d);
    float radius = 0.5f;
};

struct MeshColliderDef {
    std::shared_ptr<const CollisionMesh> mesh;
    bool convex = false;
    bool isTrigger = false;
};
// A triangle mesh in the object's local space. Concave meshes collide only with bodies (as static or
// kinematic geometry); a convex (or dynamic) one uses the hull of its vertices. Raycasts on a concave
// mesh report the triangle index and texture coordinate.
class MeshCollider : public Collider {
  public:
    MeshCollider() = default;
    explicit MeshCollider(const MeshColliderDef& d);
    // Replaces the mesh (shared, not copied; nullptr = no shape).
    void setMesh(std::shared_ptr<const CollisionMesh> m);
    const std::shared_ptr<const CollisionMesh>& mesh() const { return mesh_; }
    bool convex = false;

  private:
    std::shared_ptr<const CollisionMesh> mesh_;
};

struct RigidbodyDef {
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0.0f;
    float angularDrag = 0.05f;
};
// A 3D body made of the colliders on its object and below it (those without a body of their own).
// Velocities in units/s and radians/s, world space.
class Rigidbody : public Behaviour {
  public:
    Rigidbody();
    explicit Rigidbody(const RigidbodyDef& d);
    ~Rigidbody() override;
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false; // moved by its Transform only; pushes dynamic bodies
    float drag = 0.0f;
    float angularDrag = 0.05f;

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    void AddForce(const glm::vec3& f, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& t, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& f, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    // The body's pose (the Transform's world pose between steps).
    glm::vec3 position() const;
    glm::quat rotation() const;
    void WakeUp();
    void Sleep();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

  private:
    std::unique_ptr<Impl> impl_;
};

namespace physics {

// Casts a ray; the nearest hit within maxDistance on the layers of layerMask. False when nothing is hit.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
             int layerMask = kDefaultRaycastLayers,
             QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
             float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
             QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
// Every hit along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                   int layerMask = kDefaultRaycastLayers,
                                   QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

// World gravity (default (0, -9.81, 0)).
glm::vec3 gravity();
void setGravity(const glm::vec3& g);
// Whether queries see triggers by default (true).
bool queriesHitTriggers();
void setQueriesHitTriggers(bool on);
// Switches collisions between two layers off (or on again), for the whole 3D world.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

// Moves static colliders and kinematic bodies to their Transforms now (queries do this themselves).
void SyncTransforms();
// One step of `dt` seconds followed by the contact callbacks (the fixed-step hook calls this).
void Simulate(float dt);
// Colliders and bodies in the world now.
int colliderCount();
int bodyCount();
// Drops the world (every collider and body leaves it; they rejoin when next enabled). Tests.
void reset();

} // namespace physics

// ---------------------------------------------------------------------------------------------
// 2D (the x-y plane; angles in degrees about z)
// ---------------------------------------------------------------------------------------------

struct ContactPoint2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f}; // from this collider towards the other
};

// A 2D contact as seen by one side: `collider` is the other side's collider.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;    // this side's collider
    Ref<Rigidbody2D> rigidbody;       // the other side's body, if any
    ObjectRef gameObject;             // the other side's object
    glm::vec2 relativeVelocity{0.0f}; // other minus this
    std::vector<ContactPoint2D> contacts;
};

// Mix into a component to receive 2D contact and trigger callbacks (after the step).
class CollisionListener2D {
  public:
    virtual ~CollisionListener2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& c) { (void)c; }
    virtual void OnCollisionStay2D(const Collision2D& c) { (void)c; }
    virtual void OnCollisionExit2D(const Collision2D& c) { (void)c; }
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

// Base of the 2D colliders (fields apply at the next sync).
class Collider2D : public Behaviour {
  public:
    Collider2D();
    ~Collider2D() override;
    bool isTrigger = false;
    glm::vec2 offset{0.0f};
    float friction = 0.4f;
    float bounciness = 0.0f;
    float density = 1.0f;

    Rigidbody2D* attachedRigidbody() const;
    // Whether a world point lies inside this collider.
    bool OverlapPoint(const glm::vec2& worldPoint);
    // Whether this collider touches `other` now (as of the last step).
    bool IsTouching(const Collider2D& other) const;

    void OnEnable() override;
    void OnDisable() override;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

  private:
    std::unique_ptr<Impl> impl_;
};

struct BoxCollider2DDef {
    glm::vec2 size{1.0f};
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
};
class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const BoxCollider2DDef& d);
    glm::vec2 size{1.0f};
};

struct CircleCollider2DDef {
    float radius = 0.5f;
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
};
class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(const CircleCollider2DDef& d);
    float radius = 0.5f;
};

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

struct Rigidbody2DDef {
    BodyType2D bodyType = BodyType2D::Dynamic;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
};
// A 2D body made of the 2D colliders on its object and below it. Velocity in units/s, angular in deg/s.
class Rigidbody2D : public Behaviour {
  public:
    Rigidbody2D();
    explicit Rigidbody2D(const Rigidbody2DDef& d);
    ~Rigidbody2D() override;
    BodyType2D bodyType = BodyType2D::Dynamic;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    bool isKinematic() const { return bodyType == BodyType2D::Kinematic; }
    void setKinematic(bool k) { bodyType = k ? BodyType2D::Kinematic : BodyType2D::Dynamic; }
    glm::vec2 velocity() const;
    void setVelocity(const glm::vec2& v);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    void AddForce(const glm::vec2& f, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float t, ForceMode2D mode = ForceMode2D::Force);
    glm::vec2 position() const;
    float rotation() const; // degrees
    // Moves a kinematic body through the next step (a teleport for the others).
    void MovePosition(const glm::vec2& p);

    void OnEnable() override;
    void OnDisable() override;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

  private:
    std::unique_ptr<Impl> impl_;
};

// Base of the 2D joints: sits on an object with a Rigidbody2D and ties it to `connectedBody` (or to the
// world when none). Anchors are in each body's local space.
class Joint2D : public Behaviour {
  public:
    Joint2D();
    ~Joint2D() override;
    Ref<Rigidbody2D> connectedBody;
    glm::vec2 anchor{0.0f};
    glm::vec2 connectedAnchor{0.0f};
    bool enableCollision = false;
    // Whether the joint exists in the world now.
    bool isActive() const;
    // Rebuilds the joint from the fields now (after changing them while enabled).
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

  private:
    std::unique_ptr<Impl> impl_;
};

// Keeps the anchors `distance` apart; with maxDistanceOnly they may come closer but not part further.
class DistanceJoint2D : public Joint2D {
  public:
    float distance = 1.0f;
    bool maxDistanceOnly = false;
};

namespace physics2d {

struct RaycastHit2D {
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    float fraction = 0.0f;
    Ref<Collider2D> collider;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

// The nearest collider along a ray within maxDistance on the layers of layerMask (empty when none).
RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction, float maxDistance = kInfinity,
                     int layerMask = kDefaultRaycastLayers);
// The first collider (in creation order) that contains the point, or nullptr.
Collider2D* OverlapPoint(const glm::vec2& point, int layerMask = kAllLayers);

// Gravity (default (0, -9.81)).
glm::vec2 gravity();
void setGravity(const glm::vec2& g);
bool queriesHitTriggers();
void setQueriesHitTriggers(bool on);
// Layer collision switches of the 2D world (apart from the 3D world's).
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(int layerA, int layerB);

void SyncTransforms();
// One step of `dt` seconds followed by the contact callbacks (the fixed-step hook calls this).
void Simulate(float dt);
int colliderCount();
int bodyCount();
int jointCount();
void reset();

} // namespace physics2d
} // namespace eng
