// The 3D components and the physics:: calls of eng/physics.hpp.
#include <algorithm>

#include "eng/log.hpp"
#include "physics/world3d.hpp"

namespace eng::phys3 {
void stepWorld(float dt);
bool raycast(const physics::Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction q);
std::vector<RaycastHit> raycastAll(const physics::Ray& ray, float maxDistance, int layerMask,
                                   QueryTriggerInteraction q);
bool raycastOne(Collider& c, const physics::Ray& ray, RaycastHit& hit, float maxDistance);
} // namespace eng::phys3

namespace eng {

using namespace phys3;

// ----- RaycastHit ------------------------------------------------------------------------------
GameObject* RaycastHit::gameObject() const {
    // The collider is resolved again through its Ref on each call, so a default or outdated hit
    // gives null from these three accessors instead of a stale pointer.
    Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}
Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

// ----- Collider ---------------------------------------------------------------------------------
Collider::Collider() : impl_(std::make_unique<Impl>()) {
    // The owner record is what Bullet objects carry as their user pointer. Ray filtering and
    // contact gathering cast that pointer back and tell a lone collider from a body by which of
    // its two fields is set, so a collider fills in collider and a Rigidbody fills in body.
    impl_->self = this;
    impl_->owner.collider = this;
    setWantsUpdate(false);
}
// Removal is also requested by OnDisable and by physics::reset, so it may be asked for a collider
// that has already left the world.
Collider::~Collider() { removeCollider(this); }

// While the collider is in the world the answer is the cached attachment, refreshed by a sync when
// the structure has changed. Outside the world there is no cache, so the parents are walked from
// the collider's own object upwards and the nearest Rigidbody wins.
Rigidbody* Collider::attachedRigidbody() const {
    if (impl_->inWorld) {
        if (hasWorld() && world().structureDirty) sync();
        return impl_->attached;
    }
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* b = t->gameObject().GetComponent<Rigidbody>()) return b;
    return nullptr;
}

// Tests this collider alone. Other colliders cannot block the ray, and neither the layer nor the
// trigger flag keeps it from being hit.
bool Collider::Raycast(const physics::Ray& ray, RaycastHit& hit, float maxDistance) {
    return raycastOne(*this, ray, hit, maxDistance);
}

void Collider::OnEnable() { addCollider(this); }
void Collider::OnDisable() { removeCollider(this); }

BoxCollider::BoxCollider(const BoxColliderDef& d) : size(d.size) {
    center = d.center;
    isTrigger = d.isTrigger;
}
SphereCollider::SphereCollider(const SphereColliderDef& d) : radius(d.radius) {
    center = d.center;
    isTrigger = d.isTrigger;
}
MeshCollider::MeshCollider(const MeshColliderDef& d) : convex(d.convex), mesh_(d.mesh) {
    isTrigger = d.isTrigger;
}
// This changes only mesh_. Triangle lookups for ray hits read the mesh held in the impl, so they
// do not follow this field directly.
void MeshCollider::setMesh(std::shared_ptr<const CollisionMesh> m) { mesh_ = std::move(m); }

// ----- Rigidbody --------------------------------------------------------------------------------
Rigidbody::Rigidbody() : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    impl_->owner.body = this;
    setWantsUpdate(false);
}
// Delegates to the default constructor so that the impl and its owner links exist before the
// fields are copied.
Rigidbody::Rigidbody(const RigidbodyDef& d) : Rigidbody() {
    mass = d.mass;
    useGravity = d.useGravity;
    isKinematic = d.isKinematic;
    drag = d.drag;
    angularDrag = d.angularDrag;
}
Rigidbody::~Rigidbody() { removeBody(this); }

void Rigidbody::OnEnable() { addBody(this); }
void Rigidbody::OnDisable() { removeBody(this); }

// Reads the live Bullet value while a body exists and the last stored value otherwise, so the
// getter also works on a disabled component.
glm::vec3 Rigidbody::velocity() const {
    return impl_->body ? gl(impl_->body->getLinearVelocity()) : impl_->pendingVelocity;
}
// The value is stored even when a body exists, and the body is then woken, because Bullet does not
// move a sleeping body whatever velocity it holds.
void Rigidbody::setVelocity(const glm::vec3& v) {
    impl_->pendingVelocity = v;
    if (impl_->body) {
        impl_->body->setLinearVelocity(bt(v));
        impl_->body->activate(true);
    }
}
glm::vec3 Rigidbody::angularVelocity() const {
    return impl_->body ? gl(impl_->body->getAngularVelocity()) : impl_->pendingAngular;
}
void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    impl_->pendingAngular = w;
    if (impl_->body) {
        impl_->body->setAngularVelocity(bt(w));
        impl_->body->activate(true);
    }
}

// Force and Acceleration build up in Bullet and act over the next step, while Impulse and
// VelocityChange alter the velocity at once. With mass 2 and f = 10, Force accelerates by 5,
// Acceleration by 10, Impulse adds 5 to the velocity and VelocityChange adds 10. Calls without a
// body or on a kinematic one are dropped.
void Rigidbody::AddForce(const glm::vec3& f, ForceMode mode) {
    if (!impl_->body || isKinematic) return;
    // Pending structure changes are settled first, and the body reference is taken only after
    // that.
    if (hasWorld() && world().structureDirty) sync();
    btRigidBody& b = *impl_->body;
    b.activate(true);
    // The floor keeps a zero or negative mass from cancelling or reversing an Acceleration.
    const float m = std::max(mass, 1e-6f);
    switch (mode) {
    case ForceMode::Force:
        b.applyCentralForce(bt(f));
        break;
    case ForceMode::Acceleration:
        b.applyCentralForce(bt(f * m));
        break;
    case ForceMode::Impulse:
        b.applyCentralImpulse(bt(f));
        break;
    case ForceMode::VelocityChange:
        b.setLinearVelocity(b.getLinearVelocity() + bt(f));
        break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& t, ForceMode mode) {
    if (!impl_->body || isKinematic) return;
    if (hasWorld() && world().structureDirty) sync();
    btRigidBody& b = *impl_->body;
    b.activate(true);
    switch (mode) {
    case ForceMode::Force:
        b.applyTorque(bt(t));
        break;
    case ForceMode::Acceleration:
        // Multiplying by the world inertia cancels the division Bullet does later. With an inertia
        // of 4 about the axis, a request of 3 becomes a torque of 12 and turns the body at 3
        // again.
        b.applyTorque(b.getInvInertiaTensorWorld().inverse() * bt(t));
        break;
    case ForceMode::Impulse:
        b.applyTorqueImpulse(bt(t));
        break;
    case ForceMode::VelocityChange:
        b.setAngularVelocity(b.getAngularVelocity() + bt(t));
        break;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& f, const glm::vec3& worldPoint, ForceMode mode) {
    if (!impl_->body || isKinematic) return;
    if (hasWorld() && world().structureDirty) sync();
    btRigidBody& b = *impl_->body;
    b.activate(true);
    // Bullet wants the offset from the centre of mass, not a world point. The offset is what
    // produces the turning part: a push straight through the centre gives none.
    const btVector3 rel = bt(worldPoint) - b.getCenterOfMassPosition();
    // The two mass-independent modes are multiplied by the mass so that the linear part comes out
    // as asked: with mass 2, a VelocityChange of 3 is an impulse of 6. The turning part still
    // depends on the body's inertia.
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)
        b.applyImpulse(bt(mode == ForceMode::VelocityChange ? f * std::max(mass, 1e-6f) : f), rel);
    else
        b.applyForce(bt(mode == ForceMode::Acceleration ? f * std::max(mass, 1e-6f) : f), rel);
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::WakeUp() {
    if (impl_->body) impl_->body->activate(true);
}
// A sleeping body is skipped when poses are written back, so its Transform stays as it is until
// something wakes the body.
void Rigidbody::Sleep() {
    if (impl_->body && !isKinematic) impl_->body->setActivationState(ISLAND_SLEEPING);
}
bool Rigidbody::IsSleeping() const {
    return impl_->body && impl_->body->getActivationState() == ISLAND_SLEEPING;
}

// ----- physics:: --------------------------------------------------------------------------------
namespace physics {

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return phys3::raycast(ray, hit, maxDistance, layerMask, q);
}
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
             int layerMask, QueryTriggerInteraction q) {
    return phys3::raycast(Ray{origin, direction}, hit, maxDistance, layerMask, q);
}
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                   QueryTriggerInteraction q) {
    return phys3::raycastAll(ray, maxDistance, layerMask, q);
}

glm::vec3 gravity() { return world().gravity; }
void setGravity(const glm::vec3& g) {
    // The gravity is held twice, once for the getter and once inside Bullet for the step, so both
    // have to change together.
    world().gravity = g;
    world().dynamics.setGravity(bt(g));
}
bool queriesHitTriggers() { return world().queriesHitTriggers; }
void setQueriesHitTriggers(bool on) { world().queriesHitTriggers = on; }

// Clears or sets the bit in both directions, since readers look at one row only. Ignoring layers 3
// and 5 clears bit 5 of row 3 and bit 3 of row 5. The range check comes first because a shift by
// 32 or more is undefined.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        log::error("Physics.IgnoreLayerCollision: layer out of range (" + std::to_string(layerA) + ", " +
                   std::to_string(layerB) + ")");
        return;
    }
    World& w = world();
    auto set = [&](int i, int j) {
        if (ignore)
            w.collides[static_cast<std::size_t>(i)] &= ~(1u << j);
        else
            w.collides[static_cast<std::size_t>(i)] |= (1u << j);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Pairs that already exist are filtered again.
    auto* cache = w.broadphase.getOverlappingPairCache();
    // Colliders with a Bullet object and bodies have separate broadphase proxies, so both lists
    // are walked. Cleaning a proxy frees the collision data cached for its pairs. Entries without
    // a Bullet object have no proxy and are skipped.
    for (Collider* c : w.colliders)
        if (c->impl()->object)
            cache->cleanProxyFromPairs(c->impl()->object->getBroadphaseHandle(), &w.dispatcher);
    for (Rigidbody* b : w.bodies)
        if (b->impl()->body)
            cache->cleanProxyFromPairs(b->impl()->body->getBroadphaseHandle(), &w.dispatcher);
}

// A stored 1 means the layers collide, so the bit is inverted here. Out-of-range layers and a
// world that does not exist both report not ignored.
bool GetIgnoreLayerCollision(int layerA, int layerB) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    if (!hasWorld()) return false;
    return !((world().collides[static_cast<std::size_t>(layerA)] >> layerB) & 1u);
}

void SyncTransforms() { phys3::sync(); }

void Simulate(float dt) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // steps.
    if (!hasWorld() || !(dt > 0.0f)) return;
    phys3::stepWorld(dt);
}

int colliderCount() { return hasWorld() ? static_cast<int>(world().colliders.size()) : 0; }
int bodyCount() { return hasWorld() ? static_cast<int>(world().bodies.size()) : 0; }

void reset() {
    if (!hasWorld()) return;
    World& w = world();
    // The loops walk copies, so removal is free to change the world's own lists. The components
    // themselves are not destroyed.
    auto colliders = w.colliders;
    auto bodies = w.bodies;
    for (Collider* c : colliders)
        removeCollider(c);
    for (Rigidbody* b : bodies)
        removeBody(b);
    // Forgetting the touching pairs keeps the next step from comparing its contacts with those
    // from before the reset. The settings after it go back to all layers colliding, normal gravity
    // and triggers seen by queries.
    w.touching.clear();
    w.collides.fill(0xFFFFFFFFu);
    w.gravity = {0.0f, -9.81f, 0.0f};
    w.dynamics.setGravity(bt(w.gravity));
    w.queriesHitTriggers = true;
}

} // namespace physics
} // namespace eng
