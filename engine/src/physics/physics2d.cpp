// The 2D components and the physics2d:: calls of eng/physics.hpp.
#include <algorithm>
#include <cmath>

#include "eng/log.hpp"
#include "physics/world2d.hpp"

namespace eng {

using namespace phys2;

namespace {
// Connects the 2D collider, rigidbody and joint components to a shared Box2D world and answers
// queries against it. Components enter the world when enabled and leave it when disabled or
// destroyed; their settings reach Box2D later, through sync(). Queries that depend on current
// shapes therefore call sync() first, and most calls test hasWorld() before touching world().
// Simulate() drives the step, while reset() takes the components out and restores the default
// settings.
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
constexpr float kLongRay = 10000.0f;
} // namespace

// ----- Collider2D -------------------------------------------------------------------------------
Collider2D::Collider2D() : impl_(std::make_unique<Impl>()) { setWantsUpdate(false); }
Collider2D::~Collider2D() { removeCollider(this); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // In the world the cached body is used, refreshed first if the structure has changed. Outside
    // it the hierarchy is searched from this object upwards, so the nearest rigidbody wins.
    if (impl_->inWorld) {
        if (hasWorld() && world().structureDirty) sync();
        return impl_->attached;
    }
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* b = t->gameObject().GetComponent<Rigidbody2D>()) return b;
    return nullptr;
}

bool Collider2D::OverlapPoint(const glm::vec2& worldPoint) {
    if (!impl_->inWorld) return false;
    sync();
    return impl_->fixture && impl_->fixture->TestPoint(b2v(worldPoint));
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!hasWorld()) return false;
    const std::uint64_t a = slotKey(this), b = slotKey(&other);
    // The two keys are put in ascending order, so asking from either collider finds the same
    // entry. The answer dates from the last step, not from the present transforms.
    return world().touching.count(PairKey{std::min(a, b), std::max(a, b)}) > 0;
}

void Collider2D::OnEnable() { addCollider(this); }
void Collider2D::OnDisable() { removeCollider(this); }

BoxCollider2D::BoxCollider2D(const BoxCollider2DDef& d) : size(d.size) {
    offset = d.offset;
    isTrigger = d.isTrigger;
}
CircleCollider2D::CircleCollider2D(const CircleCollider2DDef& d) : radius(d.radius) {
    offset = d.offset;
    isTrigger = d.isTrigger;
}

// ----- Rigidbody2D ------------------------------------------------------------------------------
Rigidbody2D::Rigidbody2D() : impl_(std::make_unique<Impl>()) { setWantsUpdate(false); }
Rigidbody2D::Rigidbody2D(const Rigidbody2DDef& d) : Rigidbody2D() {
    bodyType = d.bodyType;
    mass = d.mass;
    gravityScale = d.gravityScale;
    drag = d.drag;
    angularDrag = d.angularDrag;
    freezeRotation = d.freezeRotation;
}
Rigidbody2D::~Rigidbody2D() { removeBody(this); }

void Rigidbody2D::OnEnable() { addBody(this); }
void Rigidbody2D::OnDisable() { removeBody(this); }

glm::vec2 Rigidbody2D::velocity() const {
    // Without a Box2D body, the value last set is reported. setVelocity() stores it even when a
    // body exists.
    return impl_->body ? gl(impl_->body->GetLinearVelocity()) : impl_->pendingVelocity;
}
void Rigidbody2D::setVelocity(const glm::vec2& v) {
    impl_->pendingVelocity = v;
    if (impl_->body) impl_->body->SetLinearVelocity(b2v(v));
}
float Rigidbody2D::angularVelocity() const {
    // Box2D works in radians per second and this interface in degrees: a body value of 3.1416
    // reads as about 180.
    return impl_->body ? impl_->body->GetAngularVelocity() * kRadToDeg : impl_->pendingAngular;
}
void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    impl_->pendingAngular = degreesPerSecond;
    if (impl_->body) impl_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}
void Rigidbody2D::AddForce(const glm::vec2& f, ForceMode2D mode) {
    // Unlike a velocity, a force given before the body exists is not kept for later.
    if (!impl_->body) return;
    if (hasWorld() && world().structureDirty) sync();
    if (mode == ForceMode2D::Force)
        impl_->body->ApplyForceToCenter(b2v(f), true);
    else
        impl_->body->ApplyLinearImpulseToCenter(b2v(f), true);
}
void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
    if (!impl_->body) return;
    if (hasWorld() && world().structureDirty) sync();
    if (mode == ForceMode2D::Force)
        impl_->body->ApplyTorque(t, true);
    else
        impl_->body->ApplyAngularImpulse(t, true);
}
glm::vec2 Rigidbody2D::position() const { return poseOf(transform()).position; }
float Rigidbody2D::rotation() const { return poseOf(transform()).angle; }
void Rigidbody2D::MovePosition(const glm::vec2& p) {
    // A kinematic body only notes its target here. Others are moved at once through the transform,
    // with their z kept.
    if (impl_->body && bodyType == BodyType2D::Kinematic) {
        impl_->moving = true;
        impl_->moveTarget = p;
        return;
    }
    const glm::vec3 old = transform().position();
    transform().setPosition({p.x, p.y, old.z});
}

// ----- Joint2D ----------------------------------------------------------------------------------
Joint2D::Joint2D() : impl_(std::make_unique<Impl>()) { setWantsUpdate(false); }
Joint2D::~Joint2D() { removeJoint(this); }
bool Joint2D::isActive() const {
    // The Box2D joint may still be waiting to be built, so the world is brought up to date before
    // looking for it.
    if (impl_->inWorld && hasWorld()) sync();
    return impl_->joint != nullptr;
}
void Joint2D::Apply() {
    if (!impl_->inWorld) return;
    if (impl_->joint) world().b2->DestroyJoint(impl_->joint);
    // DestroyJoint() frees the joint, so the pointer must not outlive the call. The dirty mark
    // asks for a new one built from the current settings.
    impl_->joint = nullptr;
    impl_->dirty = true;
}
void Joint2D::OnEnable() { addJoint(this); }
void Joint2D::OnDisable() { removeJoint(this); }

// ----- physics2d:: ------------------------------------------------------------------------------
namespace physics2d {

namespace {
struct RayCallback : b2RayCastCallback {
    int mask = kDefaultRaycastLayers;
    bool hitTriggers = true;
    b2Fixture* fixture = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        Collider2D* c = colliderOf(f);
        // To Box2D, -1 means to pass over this fixture and carry on with the ray unchanged.
        if (!c) return -1.0f;
        const int layer = std::clamp(c->gameObject().layer, 0, 31);
        if (!((mask >> layer) & 1) || (f->IsSensor() && !hitTriggers)) return -1.0f;
        fixture = f;
        point = p;
        normal = n;
        fraction = frac;
        // Returning the fraction shortens the ray to this hit. Box2D reports fixtures in no fixed
        // order, so after a hit at 0.6 only nearer ones, say at 0.3, can still replace it, and the
        // last one stored is the nearest.
        return frac;
    }
};
} // namespace

RaycastHit2D Raycast(const glm::vec2& origin, const glm::vec2& direction, float maxDistance, int layerMask) {
    RaycastHit2D hit;
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values.
    if (!hasWorld() || !(len > 0.0f) || !(maxDistance > 0.0f)) return hit;
    sync();
    const glm::vec2 dir = direction / len;
    // An infinite ray has no end point to compute, so it gets a long finite length instead.
    const float length = std::isfinite(maxDistance) ? maxDistance : kLongRay;
    RayCallback cb;
    cb.mask = layerMask;
    cb.hitTriggers = world().queriesHitTriggers;
    world().b2->RayCast(&cb, b2v(origin), b2v(origin + dir * length));
    if (!cb.fixture) return hit;
    hit.collider = Ref<Collider2D>(colliderOf(cb.fixture));
    hit.point = gl(cb.point);
    hit.normal = gl(cb.normal);
    hit.fraction = cb.fraction;
    // The direction was normalised, so its length plays no part: fraction 0.25 of a 10 unit ray is
    // 2.5 units.
    hit.distance = cb.fraction * length;
    return hit;
}

Collider2D* OverlapPoint(const glm::vec2& point, int layerMask) {
    if (!hasWorld()) return nullptr;
    sync();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        int mask;
        Collider2D* best = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = colliderOf(f);
            if (!c || !((mask >> std::clamp(c->gameObject().layer, 0, 31)) & 1) || !f->TestPoint(p))
                return true;
            // Where colliders overlap, the one created first wins, whatever order the tree visits
            // them in. Returning true keeps the search going so that all candidates are compared.
            if (!best || c->creationOrder() < best->creationOrder()) best = c;
            return true;
        }
    } q;
    q.p = b2v(point);
    q.mask = layerMask;
    b2AABB box;
    // The tree search needs a box, so the point is widened slightly; TestPoint() above then
    // decides on the exact point.
    box.lowerBound = b2v(point - glm::vec2(0.001f));
    box.upperBound = b2v(point + glm::vec2(0.001f));
    world().b2->QueryAABB(&q, box);
    return q.best;
}

glm::vec2 gravity() { return gl(world().b2->GetGravity()); }
void setGravity(const glm::vec2& g) { world().b2->SetGravity(b2v(g)); }
bool queriesHitTriggers() { return world().queriesHitTriggers; }
void setQueriesHitTriggers(bool on) { world().queriesHitTriggers = on; }

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        log::error("Physics2D.IgnoreLayerCollision: layer out of range (" + std::to_string(layerA) + ", " +
                   std::to_string(layerB) + ")");
        return;
    }
    World& w = world();
    // Each layer has a row of 32 bits, one per partner, and both rows must agree. Ignoring layers
    // 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
    auto set = [&](int i, int j) {
        if (ignore)
            w.collides[static_cast<std::size_t>(i)] &= ~(1u << j);
        else
            w.collides[static_cast<std::size_t>(i)] |= (1u << j);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    for (Collider2D* c : w.colliders)
        if (c->impl()->fixture) c->impl()->fixture->Refilter();
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
    // A layer out of range, or no world yet, reads as not ignored.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31 || !hasWorld()) return false;
    return !((world().collides[static_cast<std::size_t>(layerA)] >> layerB) & 1u);
}

void SyncTransforms() { phys2::sync(); }

void Simulate(float dt) {
    if (!hasWorld() || !(dt > 0.0f)) return;
    World& w = world();
    if (w.bodies.empty()) { // static colliders alone never touch
        w.touching.clear();
        return;
    }
    phys2::stepWorld(dt);
}

int colliderCount() { return hasWorld() ? static_cast<int>(world().colliders.size()) : 0; }
int bodyCount() { return hasWorld() ? static_cast<int>(world().bodies.size()) : 0; }
int jointCount() {
    if (!hasWorld()) return 0;
    // Counts joints that exist in Box2D; one enabled but not yet built is left out.
    return static_cast<int>(std::count_if(world().joints.begin(), world().joints.end(),
                                          [](Joint2D* j) { return j->impl()->joint != nullptr; }));
}

void reset() {
    if (!hasWorld()) return;
    World& w = world();
    // The loops run over copies, since removal changes the world's own lists.
    auto joints = w.joints;
    auto colliders = w.colliders;
    auto bodies = w.bodies;
    // Joints go before bodies because Box2D destroys a body's joints along with it, which would
    // leave the components holding freed pointers.
    for (Joint2D* j : joints)
        removeJoint(j);
    for (Collider2D* c : colliders)
        removeCollider(c);
    for (Rigidbody2D* b : bodies)
        removeBody(b);
    w.touching.clear();
    // All bits set means every layer collides with every other.
    w.collides.fill(0xFFFFFFFFu);
    w.b2->SetGravity(b2Vec2(0.0f, -9.81f));
    w.queriesHitTriggers = true;
}

} // namespace physics2d
} // namespace eng
