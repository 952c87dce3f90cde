// The 3D step: drag, the Bullet step, poses written back, and contacts gathered and handed out after it.
#include <algorithm>

#include "eng/log.hpp"
#include "physics/contacts.hpp"
#include "physics/world3d.hpp"

namespace eng::phys3 {
namespace {

using Kind = physics_detail::ContactKind;
using Event = physics_detail::ContactEvent<PairData>;

// Dividing by 1 + drag * dt keeps the factor between 0 and 1 for positive drag, so a large drag
// slows a body but cannot reverse it. With drag 2 and dt 0.5 the velocity is halved.
void applyDrag(World& w, float dt) {
    for (Rigidbody* b : w.bodies) {
        auto& bi = *b->impl();
        if (b->isKinematic || !bi.body) continue;
        if (b->drag > 0.0f)
            bi.body->setLinearVelocity(bi.body->getLinearVelocity() * (1.0f / (1.0f + b->drag * dt)));
        if (b->angularDrag > 0.0f)
            bi.body->setAngularVelocity(bi.body->getAngularVelocity() *
                                        (1.0f / (1.0f + b->angularDrag * dt)));
    }
}

void writeBack(World& w) {
    for (Rigidbody* b : w.bodies) {
        auto& bi = *b->impl();
        // A kinematic body takes its pose from the Transform, so nothing is written the other way,
        // and a sleeping one has not moved.
        if (b->isKinematic || !bi.body || !bi.body->isActive()) continue;
        const btTransform& t = bi.body->getWorldTransform();
        b->transform().setPosition(gl(t.getOrigin()));
        b->transform().setRotation(gl(t.getRotation()));
        // The pose is read back from the Transform instead of being kept from Bullet, because
        // passing through a parent can round it. A later comparison then differs only if something
        // else moved the object.
        const Pose p = poseOf(b->transform());
        bi.writtenPosition = p.position;
        bi.writtenRotation = p.rotation;
        bi.hasWritten = true;
    }
}

// The collider behind one side of a contact point (a compound child by its index).
Collider* colliderAt(const btCollisionObject* o, int index) {
    auto* ow = static_cast<const Owner*>(o->getUserPointer());
    if (!ow) return nullptr;
    if (ow->collider) return ow->collider;
    if (!ow->body) return nullptr;
    const auto& ch = ow->body->impl()->children;
    for (Collider* c : ch)
        if (c->impl()->childIndex == index) return c;
    // An index that matches no child is still accepted when the body has a single one, since there
    // is then no doubt about which collider was touched.
    return ch.size() == 1 ? ch.front() : nullptr;
}

bool dynamicSide(const Collider* c) {
    const Rigidbody* b = c->impl()->attached;
    return b && !b->isKinematic;
}

std::map<PairKey, PairData> gather(World& w) {
    std::map<PairKey, PairData> now;
    const int n = w.dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = colliderAt(m->getBody0(), pt.m_index0);
            Collider* c1 = colliderAt(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->isTrigger || c1->isTrigger;
            // A positive distance is a gap. Bullet keeps points that are near but not yet
            // touching, so solid pairs may be up to 0.01 apart, while triggers must really meet.
            if (pt.getDistance() > (trigger ? 0.0f : 0.01f)) continue;
            // A trigger pair needs a body of some kind on at least one side. A solid pair needs
            // one that is not kinematic, so two kinematic bodies report nothing to each other
            // unless a trigger is involved.
            if (trigger ? (!c0->impl()->attached && !c1->impl()->attached)
                        : (!dynamicSide(c0) && !dynamicSide(c1)))
                continue;
            // Colliders that belong to the same body move as one and are not reported against each
            // other.
            if (c0->impl()->attached && c0->impl()->attached == c1->impl()->attached) continue;
            // Bullet may list the two objects either way round. Ordering by slot key gives the
            // same pair the same map key in each step, and points from several manifolds gather
            // under it.
            const bool swap = slotKey(c1) < slotKey(c0);
            Collider* a = swap ? c1 : c0;
            Collider* b = swap ? c0 : c1;
            auto& d = now[PairKey{slotKey(a), slotKey(b)}];
            d.a = Ref<Collider>(a);
            d.b = Ref<Collider>(b);
            d.trigger = trigger;
            // Bullet's normal points from body 1 towards body 0.
            const glm::vec3 n01 = gl(pt.m_normalWorldOnB);
            const glm::vec3 point = gl(swap ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
            // Whichever way round the pair came, the stored point lies on a's surface and the
            // normal points towards a.
            d.points.push_back({point, swap ? -n01 : n01, pt.getDistance()});
        }
    }
    return now;
}

glm::vec3 velocityOf(const Collider* c) {
    const Rigidbody* b = c->impl()->attached;
    return b ? b->velocity() : glm::vec3(0.0f);
}

// The components that hear a collider's contacts: on its object, and on its body's object.
std::vector<Ref<Component>> receivers(Collider& c) {
    std::vector<Ref<Component>> out;
    // References are collected instead of plain pointers because the callbacks that follow may
    // destroy some of these components.
    std::vector<GameObject*> objects{&c.gameObject()};
    if (Rigidbody* b = c.attachedRigidbody(); b && &b->gameObject() != &c.gameObject())
        objects.push_back(&b->gameObject());
    for (GameObject* go : objects) {
        if (!go->activeInHierarchy()) continue;
        for (auto& comp : go->components())
            if (dynamic_cast<CollisionListener*>(comp.get())) out.emplace_back(comp.get());
    }
    return out;
}

Collision makeCollision(Collider& self, Collider& other, const PairData& d, bool selfIsA) {
    Collision c;
    c.collider = Ref<Collider>(&other);
    c.thisCollider = Ref<Collider>(&self);
    c.rigidbody = Ref<Rigidbody>(other.attachedRigidbody());
    c.gameObject = other.gameObject().ref();
    c.relativeVelocity = velocityOf(&other) - velocityOf(&self);
    // The stored normals point towards a, so they are flipped for b. Each receiver then sees
    // normals pointing towards its own collider.
    for (const auto& p : d.points)
        c.contacts.push_back({p.point, selfIsA ? p.normal : -p.normal, p.separation});
    return c;
}

void call(CollisionListener& l, Kind k, bool trigger, Collider& other, const Collision* col) {
    // The collision data is read only in the solid branch. For a trigger it was left empty by
    // deliverSide.
    if (trigger) {
        if (k == Kind::Enter)
            l.OnTriggerEnter(other);
        else if (k == Kind::Stay)
            l.OnTriggerStay(other);
        else
            l.OnTriggerExit(other);
    } else {
        if (k == Kind::Enter)
            l.OnCollisionEnter(*col);
        else if (k == Kind::Stay)
            l.OnCollisionStay(*col);
        else
            l.OnCollisionExit(*col);
    }
}

void deliverSide(const Event& e, bool sideA) {
    const Ref<Collider>& selfRef = sideA ? e.data.a : e.data.b;
    const Ref<Collider>& otherRef = sideA ? e.data.b : e.data.a;
    Collider* self = selfRef.get();
    Collider* other = otherRef.get();
    // Both colliders must still be in the world, so a pair that lost one through removal gets no
    // further callback, not even an exit.
    if (!self || !other || !self->impl()->inWorld || !other->impl()->inWorld) return;
    Collision col;
    if (!e.data.trigger) col = makeCollision(*self, *other, e.data, sideA);
    for (const Ref<Component>& r : receivers(*self)) {
        // Both sides are looked up again before each receiver, because the previous callback may
        // have removed either one. A lost collider ends the delivery, while a lost or disabled
        // receiver is merely passed over.
        other = otherRef.get();
        self = selfRef.get();
        Component* comp = r.get();
        if (!other || !self || !other->impl()->inWorld || !self->impl()->inWorld) return;
        if (!comp || comp->isDestroying() || !comp->isActiveAndEnabled()) continue;
        if (auto* l = dynamic_cast<CollisionListener*>(comp)) call(*l, e.kind, e.data.trigger, *other, &col);
    }
}

} // namespace

void stepWorld(float dt) {
    World& w = world();
    // Without a body nothing moves and no pair can touch (queries bring colliders up to date themselves).
    if (w.bodies.empty()) {
        // The pairs are forgotten without exit callbacks, and no sync is done on this path.
        w.touching.clear();
        return;
    }
    sync();
    // Drag comes after the sync, which may replace bodies or their poses, and before Bullet moves
    // them, so the slowed velocity is what the step uses.
    applyDrag(w, dt);
    // With zero substeps Bullet advances once by exactly dt and keeps no leftover time of its own.
    w.dynamics.stepSimulation(dt, 0, dt);
    writeBack(w);
    // Poses are already back in the Transforms here, so callbacks see where things ended up. The
    // new contacts are compared with those of the step before to tell enter, stay and exit apart.
    const std::vector<Event> events = physics_detail::diffContacts(w.touching, gather(w));
    // Handed out after the step: a callback may disable, pool or destroy what it touches.
    for (const Event& e : events) {
        deliverSide(e, true);
        deliverSide(e, false);
    }
}

} // namespace eng::phys3
