// The 2D world: membership, fixtures, bodies and joints kept in step with Transforms, and the step with
// its contacts handed out after it.
#include "physics/world2d.hpp"
#include "physics/contacts.hpp"

#include <algorithm>
#include <cmath>

#include "eng/log.hpp"

namespace eng::phys3 {
void ensureHook();
}

namespace eng::phys2 {

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// Held in a function so that the pointer exists on first use and hasWorld can look at it without
// creating a world.
std::unique_ptr<World>& worldPtr() {
    static std::unique_ptr<World> w;
    return w;
}

// The layer switches decide which fixtures may touch.
struct LayerFilter : b2ContactFilter {
    World* w;
    explicit LayerFilter(World* world) : w(world) {}
    // Takes the place of Box2D's own category filter. Layers are clamped so that the shift stays
    // within 32 bits: layer 40 counts as 31. Only a's row is read, so the table must be kept the
    // same in both directions.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider2D* a = colliderOf(fa);
        Collider2D* b = colliderOf(fb);
        if (!a || !b) return false;
        const int la = std::clamp(a->gameObject().layer, 0, 31),
                  lb = std::clamp(b->gameObject().layer, 0, 31);
        return (w->collides[static_cast<std::size_t>(la)] >> lb) & 1u;
    }
};

// Box2D destroys a body's joints and fixtures with it: forget them.
struct Goodbye : b2DestructionListener {
    World* w;
    explicit Goodbye(World* world) : w(world) {}
    void SayGoodbye(b2Joint* j) override {
        for (Joint2D* jt : w->joints)
            if (jt->impl()->joint == j) {
                jt->impl()->joint = nullptr;
                // Marking the joint dirty makes a later sync build it again once both bodies
                // exist. Box2D calls these functions when a body takes its joints and fixtures
                // along, not when one of them is destroyed directly.
                jt->impl()->dirty = true;
            }
    }
    void SayGoodbye(b2Fixture* f) override {
        if (Collider2D* c = colliderOf(f)) c->impl()->fixture = nullptr;
    }
};

// Turns counter-clockwise for positive angles: (1,0) by 90 degrees gives (0,1).
glm::vec2 rotate(const glm::vec2& v, float degrees) {
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Bodies that are present but not in the world are passed over, so a collider under a disabled
// body attaches to the next enabled one further up, or to none.
Rigidbody2D* findBody(Collider2D& c) {
    for (Transform* t = &c.transform(); t; t = t->parent())
        if (auto* b = t->gameObject().GetComponent<Rigidbody2D>())
            if (b->impl()->inWorld) return b;
    return nullptr;
}

// Box2D derives mass from fixture densities. That result supplies the centre and the inertia,
// which are then scaled to the wanted mass: fixtures giving mass 4 and inertia 2 become mass 1 and
// inertia 0.5. It has to run again after fixtures change, because Box2D then recomputes the mass
// from density.
void applyMass(Rigidbody2D& rb) {
    b2Body* b = rb.impl()->body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    const float m = std::max(rb.mass, 1e-6f);
    // Without fixture mass there is no shape to take an inertia from. It becomes 0, which Box2D
    // treats as a body that torque does not turn.
    const float ratio = md.mass > 0.0f ? m / md.mass : 0.0f;
    md.I *= ratio;
    md.mass = m;
    b->SetMassData(&md);
}

b2BodyType typeOf(BodyType2D t) {
    return t == BodyType2D::Dynamic     ? b2_dynamicBody
           : t == BodyType2D::Kinematic ? b2_kinematicBody
                                        : b2_staticBody;
}

// The fixture is reached through its body, so that body must still exist. Clearing the key as well
// makes the collider look unbuilt to fitFixture.
void destroyFixture(Collider2D::Impl& ci) {
    if (ci.fixture) ci.fixture->GetBody()->DestroyFixture(ci.fixture);
    ci.fixture = nullptr;
    ci.key = {};
}

void destroyOwnBody(World& w, Collider2D::Impl& ci) {
    if (!ci.ownBody) return;
    // The pointer is cleared before the body is destroyed, so nothing tries to destroy the same
    // fixture a second time.
    ci.fixture = nullptr; // goes with the body
    w.b2->DestroyBody(ci.ownBody);
    ci.ownBody = nullptr;
    ci.key = {};
}

// Collects what the fixture is built from, so that a change in any of it can be noticed by
// comparison. The body is part of the key, which is how moving a collider to another body leads to
// a new fixture.
FixtureKey keyFor(Collider2D& c, const b2Body* body, const Pose2& p, const Pose2& bodyPose) {
    FixtureKey k;
    if (auto* box = dynamic_cast<BoxCollider2D*>(&c)) {
        k.kind = 0;
        k.size = box->size;
    } else if (auto* circ = dynamic_cast<CircleCollider2D*>(&c)) {
        k.kind = 1;
        k.radius = circ->radius;
    }
    k.offset = c.offset;
    // The world offset is turned back by the body's angle to get a place in the body's frame. With
    // the body at (2,0) turned by 90 degrees and the collider at (2,3), the offset (0,3) becomes
    // (3,0).
    k.relPosition = rotate(p.position - bodyPose.position, -bodyPose.angle);
    k.relAngle = p.angle - bodyPose.angle;
    k.scale = p.scale;
    k.trigger = c.isTrigger;
    k.friction = c.friction;
    k.bounciness = c.bounciness;
    k.density = c.density;
    k.body = body;
    return k;
}

// Keys match when the fields are equal and the placement agrees within rounding (a child's place relative to
// its body is recomputed from Transforms every step).
bool sameKey(const FixtureKey& a, const FixtureKey& b) {
    FixtureKey x = a, y = b;
    // The remainder compares angles around the circle, so 359.9999 and 0 count as close. The
    // placement fields are then blanked in both copies, so the exact comparison covers the
    // remaining ones.
    const bool near = glm::all(glm::lessThan(glm::abs(a.relPosition - b.relPosition), glm::vec2(1e-4f))) &&
                      std::fabs(std::remainder(a.relAngle - b.relAngle, 360.0f)) < 1e-3f;
    x.relPosition = y.relPosition = {};
    x.relAngle = y.relAngle = 0.0f;
    return near && x == y;
}

// Makes the collider's fixture match its fields, on `body` whose pose is `bodyPose`. True when rebuilt.
bool fitFixture(Collider2D& c, b2Body* body, const Pose2& bodyPose) {
    auto& ci = *c.impl();
    const Pose2 p = poseOf(c.transform());
    const FixtureKey k = keyFor(c, body, p, bodyPose);
    // Leaving a matching fixture alone matters beyond speed: rebuilding it would throw away its
    // contacts, and a resting pair would look new.
    if (ci.fixture && sameKey(k, ci.key)) return false;
    destroyFixture(ci);
    ci.key = k;
    if (k.kind < 0) return true;
    // The offset is scaled first, then turned. With a relative position of (1,0), offset (0.5,0),
    // scale 2 and a relative angle of 90 degrees, the centre is (1,0) + (0,1) = (1,1).
    const glm::vec2 centre = k.relPosition + rotate(k.offset * k.scale, k.relAngle);
    b2PolygonShape poly;
    b2CircleShape circle;
    b2FixtureDef def;
    if (k.kind == 0) {
        // The absolute value accepts mirrored scales, and the floor keeps a flat box from becoming
        // a polygon without area.
        const glm::vec2 half = glm::max(glm::abs(k.size * k.scale) * 0.5f, glm::vec2(0.001f));
        poly.SetAsBox(half.x, half.y, b2v(centre), k.relAngle * kDegToRad);
        def.shape = &poly;
    } else {
        circle.m_p = b2v(centre);
        // A circle cannot be stretched into an ellipse, so the larger axis decides: radius 0.5
        // with scale (2,3) gives 1.5.
        circle.m_radius =
            std::max(std::fabs(k.radius) * std::max(std::fabs(k.scale.x), std::fabs(k.scale.y)), 0.001f);
        def.shape = &circle;
    }
    def.isSensor = k.trigger;
    def.friction = k.friction;
    def.restitution = k.bounciness;
    def.density = std::max(k.density, 0.0f);
    // colliderOf reads this pointer back, and filtering and contacts rely on it to find the
    // component.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // Box2D copies the shape, so the local ones above need not outlive this call.
    ci.fixture = body->CreateFixture(&def);
    return true;
}

// Decides for each collider whether it rides on a Rigidbody2D or on a static body of its own.
// Fixtures are fitted afterwards by syncCollider; a collider that went from one body to another
// keeps its old fixture until the body in its key no longer matches.
void attachAll(World& w) {
    for (Collider2D* c : w.colliders) {
        auto& ci = *c->impl();
        Rigidbody2D* rb = findBody(*c);
        ci.attached = rb;
        ci.lastLayer = c->gameObject().layer;
        if (rb) {
            if (ci.ownBody) destroyOwnBody(w, ci);
        } else if (!ci.ownBody) {
            // A fixture may still sit on a body the collider no longer belongs to, so it goes
            // before the static body is made.
            destroyFixture(ci);
            const Pose2 p = poseOf(c->transform());
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = b2v(p.position);
            def.angle = p.angle * kDegToRad;
            ci.ownBody = w.b2->CreateBody(&def);
        }
    }
}

// Copies the component's settings to Box2D on each sync, but moves the body only when something
// outside the simulation has moved its Transform.
void syncBody(Rigidbody2D& rb) {
    auto& bi = *rb.impl();
    b2Body* b = bi.body;
    if (b->GetType() != typeOf(rb.bodyType)) b->SetType(typeOf(rb.bodyType));
    b->SetGravityScale(rb.gravityScale);
    b->SetLinearDamping(rb.drag);
    b->SetAngularDamping(rb.angularDrag);
    b->SetFixedRotation(rb.freezeRotation);
    const Pose2 p = poseOf(rb.transform());
    // The comparison can be exact because writeBack records the pose as the Transform reports it.
    // Without the test each sync would teleport the body to its rounded pose and wake it, and
    // nothing would ever fall asleep.
    if (!bi.hasWritten || p.position != bi.writtenPosition || p.angle != bi.writtenAngle) {
        b->SetTransform(b2v(p.position), p.angle * kDegToRad);
        b->SetAwake(true);
        bi.writtenPosition = p.position;
        bi.writtenAngle = p.angle;
        bi.hasWritten = true;
    }
}

Pose2 bodyPoseOf(const b2Body* b) { return {gl(b->GetPosition()), b->GetAngle() * kRadToDeg, {1.0f, 1.0f}}; }

void syncCollider(Collider2D& c) {
    auto& ci = *c.impl();
    if (ci.lastLayer != c.gameObject().layer && ci.fixture) {
        ci.lastLayer = c.gameObject().layer;
        // Box2D asks the filter when a contact starts, so existing contacts must be flagged to be
        // asked again. A collider without a fixture needs none of this, as a new fixture is
        // filtered from the start.
        ci.fixture->Refilter();
    }
    if (ci.ownBody) {
        const Pose2 p = poseOf(c.transform());
        const Pose2 now = bodyPoseOf(ci.ownBody);
        // The position is stored as given and can be compared exactly. The angle has been to
        // radians and back, so it gets a small tolerance.
        if (p.position != now.position || std::fabs(std::remainder(p.angle - now.angle, 360.0f)) > 1e-4f)
            ci.ownBody->SetTransform(b2v(p.position), p.angle * kDegToRad);
        // Here the body has the collider's own pose, so the relative placement comes out as zero.
        // Moving the collider therefore moves the static body and leaves the fixture's key
        // unchanged.
        Pose2 bp = p;
        bp.scale = {1.0f, 1.0f};
        fitFixture(c, ci.ownBody, bp);
    } else if (ci.attached && ci.attached->impl()->body) {
        // A rebuilt fixture makes Box2D work the mass out from density, so the wanted mass is put
        // back.
        if (fitFixture(c, ci.attached->impl()->body, poseOf(ci.attached->transform())))
            applyMass(*ci.attached);
    }
}

void makeJoint(World& w, Joint2D& j) {
    auto& ji = *j.impl();
    // A joint waiting for one of its bodies leaves this function still dirty and is tried again on
    // the next sync.
    if (ji.joint || !ji.dirty) return;
    auto* own = j.GetComponent<Rigidbody2D>();
    if (!own || !own->impl()->body) return;
    b2Body* other = w.ground;
    // A slot index of 0 is taken as no connected body, and the joint is tied to the ground. The
    // ground sits unrotated at the origin, so the connected anchor is then a world position. A
    // body that was set but is not available now makes the joint wait instead of falling back to
    // the ground.
    if (j.connectedBody.slotIndex() != 0) {
        Rigidbody2D* cb = j.connectedBody.get();
        if (!cb || !cb->impl()->body) return;
        other = cb->impl()->body;
    }
    if (auto* dj = dynamic_cast<DistanceJoint2D*>(&j)) {
        b2DistanceJointDef def;
        def.bodyA = own->impl()->body;
        def.bodyB = other;
        def.localAnchorA = b2v(j.anchor);
        def.localAnchorB = b2v(j.connectedAnchor);
        def.length = dj->distance;
        // With maxDistanceOnly the joint acts like a rope. For a distance of 3 the bodies may be 0
        // to 3 apart, and otherwise exactly 3.
        def.minLength = dj->maxDistanceOnly ? 0.0f : dj->distance;
        def.maxLength = dj->distance;
        def.collideConnected = j.enableCollision;
        ji.joint = w.b2->CreateJoint(&def);
    }
    ji.dirty = false;
}

void writeBack(World& w) {
    for (Rigidbody2D* rb : w.bodies) {
        auto& bi = *rb->impl();
        b2Body* b = bi.body;
        // Static and sleeping bodies have nothing new to report. Kinematic ones are written back
        // too, since they move by velocity during the step.
        if (!b || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        Transform& t = rb->transform();
        // Box2D knows nothing of depth or of tilt about x and y, so z and the other two angles are
        // taken from the Transform and kept.
        const glm::vec3 old = t.position();
        const glm::vec2 p = gl(b->GetPosition());
        t.setPosition({p.x, p.y, old.z});
        glm::vec3 e = t.eulerAngles();
        e.z = b->GetAngle() * kRadToDeg;
        t.setEulerAngles(e);
        // Read back after writing, so that the exact comparison in syncBody sees no difference
        // unless something else moves the object.
        const Pose2 now = poseOf(t);
        bi.writtenPosition = now.position;
        bi.writtenAngle = now.angle;
        bi.hasWritten = true;
    }
}

using Kind = physics_detail::ContactKind;
using Event = physics_detail::ContactEvent<PairData>;

std::map<PairKey, PairData> gather(World& w) {
    std::map<PairKey, PairData> now;
    for (b2Contact* ct = w.b2->GetContactList(); ct; ct = ct->GetNext()) {
        // Box2D's list also holds pairs whose bounds merely overlap, so the touching test is
        // needed.
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        Collider2D* ca = colliderOf(ct->GetFixtureA());
        Collider2D* cb = colliderOf(ct->GetFixtureB());
        if (!ca || !cb) continue;
        // The lower slot key comes first, which gives a pair the same map key in each step
        // whichever fixture Box2D lists as A.
        const bool swap = slotKey(cb) < slotKey(ca);
        auto& d = now[PairKey{slotKey(swap ? cb : ca), slotKey(swap ? ca : cb)}];
        d.a = Ref<Collider2D>(swap ? cb : ca);
        d.b = Ref<Collider2D>(swap ? ca : cb);
        d.trigger = ct->GetFixtureA()->IsSensor() || ct->GetFixtureB()->IsSensor();
        // Sensors have no contact points in Box2D, so a trigger pair is recorded without any.
        if (d.trigger) continue;
        b2WorldManifold wm;
        ct->GetWorldManifold(&wm);
        // Box2D's normal runs from fixture A to fixture B. Flipping it along with the swap makes
        // the stored normal point from a to b.
        const glm::vec2 n = swap ? -gl(wm.normal) : gl(wm.normal);
        for (int i = 0; i < ct->GetManifold()->pointCount; ++i)
            d.points.push_back({gl(wm.points[i]), n});
    }
    return now;
}

glm::vec2 velocityOf(const Collider2D* c) {
    const Rigidbody2D* b = c->impl()->attached;
    return b ? b->velocity() : glm::vec2(0.0f);
}

// Gathers the listeners on the collider's object and, if it is a different one, on the body's
// object. They are kept as references because a callback may destroy a later one.
std::vector<Ref<Component>> receivers(Collider2D& c) {
    std::vector<Ref<Component>> out;
    std::vector<GameObject*> objects{&c.gameObject()};
    if (Rigidbody2D* b = c.impl()->attached; b && &b->gameObject() != &c.gameObject())
        objects.push_back(&b->gameObject());
    for (GameObject* go : objects) {
        if (!go->activeInHierarchy()) continue;
        for (auto& comp : go->components())
            if (dynamic_cast<CollisionListener2D*>(comp.get())) out.emplace_back(comp.get());
    }
    return out;
}

void call(CollisionListener2D& l, Kind k, bool trigger, Collider2D& other, const Collision2D& col) {
    if (trigger) {
        if (k == Kind::Enter)
            l.OnTriggerEnter2D(other);
        else if (k == Kind::Stay)
            l.OnTriggerStay2D(other);
        else
            l.OnTriggerExit2D(other);
    } else {
        if (k == Kind::Enter)
            l.OnCollisionEnter2D(col);
        else if (k == Kind::Stay)
            l.OnCollisionStay2D(col);
        else
            l.OnCollisionExit2D(col);
    }
}

// Tells one side of the pair about the other. In the collision data collider is the other side and
// otherCollider the receiving one, the relative velocity is the other's minus the receiver's, and
// the normals point from the receiver to the other.
void deliverSide(const Event& e, bool sideA) {
    const Ref<Collider2D>& selfRef = sideA ? e.data.a : e.data.b;
    const Ref<Collider2D>& otherRef = sideA ? e.data.b : e.data.a;
    Collider2D* self = selfRef.get();
    Collider2D* other = otherRef.get();
    if (!self || !other || !self->impl()->inWorld || !other->impl()->inWorld) return;
    Collision2D col;
    col.collider = otherRef;
    col.otherCollider = selfRef;
    col.rigidbody = Ref<Rigidbody2D>(other->impl()->attached);
    col.gameObject = other->gameObject().ref();
    col.relativeVelocity = velocityOf(other) - velocityOf(self);
    for (const auto& p : e.data.points)
        col.contacts.push_back({p.point, sideA ? p.normal : -p.normal});
    for (const Ref<Component>& r : receivers(*self)) {
        // A callback may remove either collider or the next receiver, so they are resolved again
        // before each call. A lost collider ends the delivery, while a lost receiver is skipped.
        self = selfRef.get();
        other = otherRef.get();
        if (!self || !other || !self->impl()->inWorld || !other->impl()->inWorld) return;
        Component* comp = r.get();
        if (!comp || comp->isDestroying() || !comp->isActiveAndEnabled()) continue;
        if (auto* l = dynamic_cast<CollisionListener2D*>(comp)) call(*l, e.kind, e.data.trigger, *other, col);
    }
}

// Forgets the pairs of a collider that leaves, so the next comparison does not come across them.
// No exit is sent for them.
void dropPairs(World& w, const Component* c) {
    const std::uint64_t k = slotKey(c);
    std::erase_if(w.touching, [&](const auto& e) { return e.first.a == k || e.first.b == k; });
}

} // namespace

// Poses here keep angles in degrees, as Transforms do. Box2D works in radians, so angles are
// converted wherever they cross over.
Pose2 poseOf(const Transform& t) {
    const glm::vec3 p = t.position();
    const glm::vec3 s = t.lossyScale();
    return {{p.x, p.y}, t.eulerAngles().z, {s.x, s.y}};
}

// All layers collide to begin with. The filter and the listener are owned here because Box2D
// stores only plain pointers to them.
World::World() {
    collides.fill(0xFFFFFFFFu);
    b2 = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    filter = std::make_unique<LayerFilter>(this);
    destruction = std::make_unique<Goodbye>(this);
    b2->SetContactFilter(filter.get());
    b2->SetDestructionListener(destruction.get());
    // A default definition gives a static body at the origin, which serves as the other end of
    // joints without a connected body.
    b2BodyDef def;
    ground = b2->CreateBody(&def);
}

// The components can outlive the world, while Box2D frees their bodies, fixtures and joints with
// it, so the pointers to those are cleared first.
World::~World() {
    for (Collider2D* c : colliders) {
        c->impl()->fixture = nullptr;
        c->impl()->ownBody = nullptr;
    }
    for (Rigidbody2D* b : bodies)
        b->impl()->body = nullptr;
    for (Joint2D* j : joints)
        j->impl()->joint = nullptr;
}

// The first call creates the world. Code that should not bring one into being, such as the removal
// functions, asks hasWorld before calling this.
World& world() {
    auto& w = worldPtr();
    if (!w) {
        w = std::make_unique<World>();
        phys3::ensureHook();
    }
    return *w;
}
bool hasWorld() { return static_cast<bool>(worldPtr()); }

// The slot index fills the upper half and the generation the lower: slot 2 with generation 5 gives
// 8589934597. A component in a slot used before thus gets a key that differs by generation.
std::uint64_t slotKey(const Component* c) {
    return (static_cast<std::uint64_t>(c->slotIndex()) << 32) | c->slotGen();
}

Collider2D* colliderOf(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

// Registers the collider only. Its fixture is made by the next sync, once attachAll has found the
// body it belongs to. Adding it twice has no effect.
void addCollider(Collider2D* c) {
    World& w = world();
    if (c->impl()->inWorld) return;
    c->impl()->inWorld = true;
    w.colliders.push_back(c);
    w.structureDirty = true;
}

void removeCollider(Collider2D* c) {
    if (!hasWorld()) return;
    World& w = world();
    auto& ci = *c->impl();
    if (!ci.inWorld) return;
    ci.inWorld = false;
    // The body is remembered before the link is cleared, because it must get its mass worked out
    // again once the fixture is gone.
    Rigidbody2D* rb = ci.attached;
    if (ci.ownBody)
        destroyOwnBody(w, ci);
    else
        destroyFixture(ci);
    ci.attached = nullptr;
    std::erase(w.colliders, c);
    dropPairs(w, c);
    // If the body has itself left the world there is no mass to correct.
    if (rb && rb->impl()->inWorld) applyMass(*rb);
    w.structureDirty = true;
}

// Unlike a collider's fixture, the Box2D body is created at once, from the Transform's current
// pose and the velocities kept while it was out of the world.
void addBody(Rigidbody2D* rb) {
    World& w = world();
    auto& bi = *rb->impl();
    if (bi.inWorld) return;
    const Pose2 p = poseOf(rb->transform());
    b2BodyDef def;
    def.type = typeOf(rb->bodyType);
    def.position = b2v(p.position);
    def.angle = p.angle * kDegToRad;
    def.linearVelocity = b2v(bi.pendingVelocity);
    def.angularVelocity = bi.pendingAngular * kDegToRad;
    def.gravityScale = rb->gravityScale;
    def.linearDamping = rb->drag;
    def.angularDamping = rb->angularDrag;
    def.fixedRotation = rb->freezeRotation;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    bi.body = w.b2->CreateBody(&def);
    // Recording the starting pose keeps the first sync from treating the body as moved and
    // teleporting it.
    bi.writtenPosition = p.position;
    bi.writtenAngle = p.angle;
    bi.hasWritten = true;
    bi.inWorld = true;
    w.bodies.push_back(rb);
    w.structureDirty = true;
}

void removeBody(Rigidbody2D* rb) {
    if (!hasWorld()) return;
    World& w = world();
    auto& bi = *rb->impl();
    if (!bi.inWorld) return;
    // Velocities are saved before the body goes, so that a component disabled and enabled again
    // carries on at the same speed. The angular one is kept in degrees and turned back by addBody.
    bi.pendingVelocity = gl(bi.body->GetLinearVelocity());
    bi.pendingAngular = bi.body->GetAngularVelocity() * kRadToDeg;
    // Colliders on this body lose their fixtures with it, so their pointers are cleared first. The
    // dirty flag set below makes the next sync attach them to another body further up or give them
    // a static one.
    for (Collider2D* c : w.colliders)
        if (c->impl()->attached == rb) {
            c->impl()->fixture = nullptr; // goes with the body
            c->impl()->key = {};
            c->impl()->attached = nullptr;
            dropPairs(w, c);
        }
    // Joints on this body go as well. The destruction listener clears their pointers and marks
    // them to be built again.
    w.b2->DestroyBody(bi.body);
    bi.body = nullptr;
    bi.inWorld = false;
    std::erase(w.bodies, rb);
    w.structureDirty = true;
}

// Marks the joint for building. The next sync makes it, if its bodies are there by then.
void addJoint(Joint2D* j) {
    World& w = world();
    if (j->impl()->inWorld) return;
    j->impl()->inWorld = true;
    j->impl()->dirty = true;
    w.joints.push_back(j);
}

void removeJoint(Joint2D* j) {
    if (!hasWorld()) return;
    World& w = world();
    auto& ji = *j->impl();
    if (!ji.inWorld) return;
    // The pointer is already null when a body took the joint along, so it is not destroyed twice.
    if (ji.joint) w.b2->DestroyJoint(ji.joint);
    ji.joint = nullptr;
    ji.inWorld = false;
    std::erase(w.joints, j);
}

// Brings Box2D in line with the components. The order matters: attachments first, as they decide
// which body a fixture sits on, then bodies, then fixtures placed relative to them, and joints
// last because they need both bodies.
void sync() {
    if (!hasWorld()) return;
    World& w = world();
    if (w.structureDirty) {
        // Cleared before the work, so a change flagged during attachAll would be kept for the next
        // sync.
        w.structureDirty = false;
        attachAll(w);
    }
    for (Rigidbody2D* rb : w.bodies)
        syncBody(*rb);
    for (Collider2D* c : w.colliders)
        syncCollider(*c);
    for (Joint2D* j : w.joints)
        makeJoint(w, *j);
}

void stepWorld(float dt) {
    World& w = world();
    sync();
    for (Rigidbody2D* rb : w.bodies) {
        auto& bi = *rb->impl();
        // A requested move becomes the velocity that covers the way in one step: 0.5 units in 0.02
        // seconds is 25 units per second. The body is thus swept by the solver instead of jumping,
        // and dt must not be zero.
        if (bi.moving) bi.body->SetLinearVelocity(b2v((bi.moveTarget - gl(bi.body->GetPosition())) / dt));
    }
    // The 8 and 3 are Box2D's velocity and position iterations, which trade speed for stiffer
    // contacts and joints.
    w.b2->Step(dt, 8, 3);
    for (Rigidbody2D* rb : w.bodies) {
        auto& bi = *rb->impl();
        if (!bi.moving) continue;
        bi.moving = false;
        // The velocity served only to reach the target, so it is cleared or the body would keep
        // gliding past it.
        bi.body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    }
    writeBack(w);
    // Taken after the poses are written, so callbacks read up-to-date Transforms. The events are a
    // separate list, which lets a callback add or remove colliders and bodies while it is walked.
    const std::vector<Event> events = physics_detail::diffContacts(w.touching, gather(w));
    for (const Event& e : events) {
        deliverSide(e, true);
        deliverSide(e, false);
    }
}

} // namespace eng::phys2
