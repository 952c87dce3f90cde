// The 3D world: membership, shapes, the sync with Transforms and the step.
#include "physics/world3d.hpp"

#include <algorithm>
#include <cmath>

#include "eng/log.hpp"
#include "eng/time.hpp"

namespace eng::phys3 {

namespace {

// Holds the single world. It stays null until world() fills it, and hasWorld() looks at it without
// creating anything.
std::unique_ptr<World>& worldPtr() {
    static std::unique_ptr<World> w;
    return w;
}

// Decides which Bullet objects may pair: the layer switches, at least one side on a body, and never two
// parts of the same body.
struct LayerFilter : btOverlapFilterCallback {
    World* w;
    explicit LayerFilter(World* world) : w(world) {}
    // Bullet asks this instead of its own group and mask test, which is why objects can be added
    // with DefaultFilter and AllFilter. An object with no Owner pairs with nothing.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        auto* a = static_cast<const Owner*>(o0->getUserPointer());
        auto* b = static_cast<const Owner*>(o1->getUserPointer());
        if (!a || !b) return false;
        // A trigger on a body has its own collision object, so its body is reached through the
        // collider's attached pointer. Without that, it would pair with the compound of its own
        // body.
        Rigidbody* ba = a->body ? a->body : (a->collider ? a->collider->impl()->attached : nullptr);
        Rigidbody* bb = b->body ? b->body : (b->collider ? b->collider->impl()->attached : nullptr);
        if (!ba && !bb) return false;
        if (ba && ba == bb) return false;
        int la = 0, lb = 0;
        if (!ownerLayer(o0, la) || !ownerLayer(o1, lb)) return false;
        // Only the row of the first proxy is read, and Bullet chooses which side comes first, so a
        // switch must be stored in both rows. With la = 2 and lb = 5 this tests bit 5 of
        // collides[2].
        return (w->collides[static_cast<std::size_t>(la)] >> lb) & 1u;
    }
};

float maxAbs(const glm::vec3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Finds the nearest enabled body on the collider's object or above it.
Rigidbody* findBody(Collider& c) {
    // A body that is not in the world is passed over and the walk goes on upwards. Null means the
    // collider stands still as static geometry.
    for (Transform* t = &c.transform(); t; t = t->parent())
        if (auto* b = t->gameObject().GetComponent<Rigidbody>())
            if (b->impl()->inWorld) return b;
    return nullptr;
}

// Does nothing when there is no object, so callers need not check. The world keeps a raw pointer,
// so the object must leave it before being freed.
void destroyStandalone(World& w, Collider::Impl& ci) {
    if (!ci.object) return;
    w.dynamics.removeCollisionObject(ci.object.get());
    ci.object.reset();
    ci.hasLastWorld = false;
}

// The pose of a collider's shape in world space (its Transform and its centre).
btTransform colliderWorld(const Collider& c, const Pose& p) {
    // The centre is scaled, then turned, then moved: position (1,0,0), no rotation, centre (0,1,0)
    // and scale 2 give (1,2,0). The scale is left out of the result because buildShape puts it
    // into the shape.
    const glm::vec3 pos = p.position + p.rotation * (c.center * p.scale);
    return toBt(pos, p.rotation);
}

// Creates the collider's own object or refreshes its shape and flags. An existing object is not
// moved here; syncStandalone does that.
void makeStandalone(World& w, Collider& c, const Pose& p) {
    auto& ci = *c.impl();
    if (!ci.shape) return;
    // With a body above it the object follows that body's Transform, so it is kinematic; with none
    // it is static.
    int flags = ci.attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (!ci.object) {
        ci.object = std::make_unique<btCollisionObject>();
        // The owner has to be set before the object is added, because adding can already bring
        // pairs to LayerFilter, which refuses objects without one.
        ci.object->setUserPointer(&ci.owner);
        ci.object->setCollisionShape(ci.shape.get());
        ci.object->setCollisionFlags(flags);
        ci.object->setActivationState(DISABLE_DEACTIVATION);
        ci.object->setWorldTransform(colliderWorld(c, p));
        w.dynamics.addCollisionObject(ci.object.get(), btBroadphaseProxy::DefaultFilter,
                                      btBroadphaseProxy::AllFilter);
    } else {
        ci.object->setCollisionShape(ci.shape.get());
        ci.object->setCollisionFlags(flags);
    }
    // Records the pose the object really has, not the one asked for, so that syncStandalone still
    // sees a difference and moves an existing object.
    ci.lastWorld = ci.object->getWorldTransform();
    ci.hasLastWorld = true;
}

// The pose of a compound child relative to its body.
btTransform childRelative(const Collider& c, const Pose& child, const Pose& body) {
    // Takes the collider's centre into the body's frame. With the body at (1,0,0) turned 90
    // degrees about z and the centre at (1,2,0), the offset (0,2,0) becomes (2,0,0).
    const glm::vec3 pc = child.position + child.rotation * (c.center * child.scale);
    const glm::quat inv = glm::inverse(body.rotation);
    return toBt(inv * (pc - body.position), inv * child.rotation);
}

void applyMass(Rigidbody& b) {
    auto& bi = *b.impl();
    if (!bi.body) return;
    // Bullet treats mass 0 as immovable, so a dynamic body gets at least 1e-6 and only a kinematic
    // one gets 0.
    const float m = b.isKinematic ? 0.0f : std::max(b.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    // Without child shapes the inertia stays zero, which Bullet takes as a body that torque cannot
    // turn.
    if (m > 0.0f && bi.compound->getNumChildShapes() > 0) bi.compound->calculateLocalInertia(m, inertia);
    bi.body->setMassProps(m, inertia);
    bi.body->updateInertiaTensor();
    // Stores the mass as set, not the raised value. Otherwise a mass of 0 would differ from it in
    // every syncBody and be applied again each time.
    bi.appliedMass = b.mass;
}

// Refills the compound from bi.children, whose shapes must already be built. The body is out of
// the world meanwhile, so pairs cached for the old children are dropped.
void rebuildCompound(World& w, Rigidbody& b) {
    auto& bi = *b.impl();
    const bool was = bi.body->isInWorld();
    if (was) w.dynamics.removeRigidBody(bi.body.get());
    while (bi.compound->getNumChildShapes() > 0)
        bi.compound->removeChildShapeByIndex(bi.compound->getNumChildShapes() - 1);
    const Pose bp = poseOf(b.transform());
    for (std::size_t i = 0; i < bi.children.size(); ++i) {
        Collider* c = bi.children[i];
        // The compound was just emptied, so the place in children is also the index in the
        // compound. shapeOf and syncBody rely on that.
        c->impl()->childIndex = static_cast<int>(i);
        bi.compound->addChildShape(childRelative(*c, poseOf(c->transform()), bp), c->impl()->shape.get());
    }
    // Bullet derives a compound's inertia from its bounding box, so the box must be right before
    // applyMass runs.
    bi.compound->recalculateLocalAabb();
    applyMass(b);
    bi.body->setCollisionShape(bi.compound.get());
    w.dynamics.addRigidBody(bi.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    bi.body->activate(true);
}

// Sorts colliders into compound children, standalone objects and those with no shape. All child
// lists are cleared first and all compounds rebuilt last, so a collider that changes body leaves
// the old one and joins the new one in one pass.
void attachAll(World& w) {
    for (Rigidbody* b : w.bodies)
        b->impl()->children.clear();
    for (Collider* c : w.colliders) {
        auto& ci = *c->impl();
        ci.attached = findBody(*c);
        const Pose p = poseOf(c->transform());
        // Bullet's no-response flag belongs to a whole object, not to one child of a compound, so
        // a trigger on a body keeps an object of its own.
        const bool standalone = !ci.attached || c->isTrigger;
        // Bullet's triangle mesh shape is meant for objects that are not simulated, so a solid
        // mesh on a dynamic body is built as a convex hull.
        const bool needConvex = ci.attached && !ci.attached->isKinematic && !standalone;
        buildShape(*c, p.scale, needConvex);
        ci.lastTrigger = c->isTrigger;
        ci.lastLayer = c->gameObject().layer;
        if (standalone || !ci.shape) {
            ci.body = nullptr;
            ci.childIndex = -1;
            if (standalone && ci.shape)
                makeStandalone(w, *c, p);
            else
                destroyStandalone(w, ci);
        } else {
            destroyStandalone(w, ci);
            ci.body = ci.attached;
            ci.attached->impl()->children.push_back(c);
        }
    }
    for (Rigidbody* b : w.bodies)
        rebuildCompound(w, *b);
}

// Brings one body in line with its component and Transform. It may set structureDirty, which
// sync() handles after all bodies are done.
void syncBody(World& w, Rigidbody& b) {
    auto& bi = *b.impl();
    btRigidBody& rb = *bi.body;
    if (b.isKinematic != bi.wasKinematic || b.mass != bi.appliedMass) {
        // Bullet decides when a body is added whether it is static, so the mass and flags change
        // while it is out of the world.
        w.dynamics.removeRigidBody(&rb);
        int flags = rb.getCollisionFlags();
        flags = b.isKinematic ? (flags | btCollisionObject::CF_KINEMATIC_OBJECT)
                              : (flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setCollisionFlags(flags);
        rb.setActivationState(b.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        bi.wasKinematic = b.isKinematic;
        applyMass(b);
        w.dynamics.addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // Attachments of convex-only shapes depend on the kind of body.
        w.structureDirty = true;
    }
    // Set on each sync, so a change of w.gravity or useGravity takes effect without further
    // bookkeeping.
    rb.setGravity(b.useGravity && !b.isKinematic ? bt(w.gravity) : btVector3(0, 0, 0));
    const Pose p = poseOf(b.transform());
    const btTransform t = toBt(p.position, p.rotation);
    if (b.isKinematic) {
        // During a step Bullet reads a kinematic body's pose from its motion state, while shapeOf
        // reads the body itself, so both are set.
        bi.motion->setWorldTransform(t);
        rb.setWorldTransform(t);
        w.dynamics.updateSingleAabb(&rb);
    } else if (!bi.hasWritten || glm::any(glm::notEqual(p.position, bi.writtenPosition)) ||
               glm::any(glm::notEqual(glm::vec4(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w),
                                      glm::vec4(bi.writtenRotation.x, bi.writtenRotation.y,
                                                bi.writtenRotation.z, bi.writtenRotation.w)))) {
        // Reached only when the Transform differs exactly from the last written pose, meaning it
        // was moved from outside. Otherwise the simulated pose is left alone.
        rb.setWorldTransform(t);
        // Bullet fills motion states from the interpolation pose; leaving the old one would report
        // the body at its former place.
        rb.setInterpolationWorldTransform(t);
        bi.motion->setWorldTransform(t);
        bi.writtenPosition = p.position;
        bi.writtenRotation = p.rotation;
        bi.hasWritten = true;
        rb.activate(true);
        w.dynamics.updateSingleAabb(&rb);
    }
    // Children that changed size rebuild the compound; children that moved update their place in it.
    bool rebuilt = false;
    // buildShape may free a shape the compound still points to, so any changed key leads to a full
    // rebuild before the compound is used again. All children are built first, so one rebuild
    // covers them.
    for (Collider* c : bi.children) {
        const auto before = c->impl()->key;
        buildShape(*c, poseOf(c->transform()).scale, !b.isKinematic);
        if (!(before == c->impl()->key)) rebuilt = true;
    }
    if (rebuilt) {
        rebuildCompound(w, b);
        return;
    }
    for (Collider* c : bi.children) {
        const int i = c->impl()->childIndex;
        // The index is -1 for a collider that is in no compound. Passing false puts off the
        // bounding box, which is recalculated once after the loop.
        if (i >= 0 && i < bi.compound->getNumChildShapes())
            bi.compound->updateChildTransform(i, childRelative(*c, poseOf(c->transform()), p), false);
    }
    bi.compound->recalculateLocalAabb();
}

void syncStandalone(World& w, Collider& c) {
    auto& ci = *c.impl();
    const Pose p = poseOf(c.transform());
    const auto before = ci.key;
    buildShape(c, p.scale, false);
    if (!ci.object) {
        // A shape can become available after attachAll, for example when a mesh is assigned later.
        // A solid collider on a body gets no object here, since its place is in the compound.
        if (ci.shape && (!ci.attached || c.isTrigger)) makeStandalone(w, c, p);
        return;
    }
    bool changed = false;
    if (!(before == ci.key)) {
        if (!ci.shape) {
            destroyStandalone(w, ci);
            return;
        }
        ci.object->setCollisionShape(ci.shape.get());
        // Cached pair algorithms were chosen for the old shape, so they are discarded and made
        // anew for the new one.
        w.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(ci.object->getBroadphaseHandle(),
                                                                    &w.dispatcher);
        changed = true;
    }
    const btTransform t = colliderWorld(c, p);
    // A new shape needs a new bounding box even if the pose is the same, hence the changed flag.
    if (changed || !ci.hasLastWorld || !(t == ci.lastWorld)) {
        ci.object->setWorldTransform(t);
        ci.lastWorld = t;
        ci.hasLastWorld = true;
        w.dynamics.updateSingleAabb(ci.object.get());
    }
}

} // namespace

// glm::normalize turns a zero quaternion into the identity, so the result is a valid rotation even
// then.
btTransform toBt(const glm::vec3& p, const glm::quat& q) { return btTransform(bt(glm::normalize(q)), bt(p)); }

Pose poseOf(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

World::World() {
    // All bits set: every layer collides with every other until a switch is cleared.
    collides.fill(0xFFFFFFFFu);
    filter = std::make_unique<LayerFilter>(this);
    dynamics.getPairCache()->setOverlapFilterCallback(filter.get());
    dynamics.setGravity(bt(gravity));
    // Bounding boxes are refreshed for sleeping objects too, not just active ones.
    dynamics.setForceUpdateAllAabbs(true);
}

World::~World() = default;

// Creates the world on first use and calls ensureHook() along with it. Code that must not create
// one asks hasWorld() first.
World& world() {
    auto& w = worldPtr();
    if (!w) {
        w = std::make_unique<World>();
        ensureHook();
    }
    return *w;
}
bool hasWorld() { return static_cast<bool>(worldPtr()); }

std::uint64_t slotKey(const Component* c) {
    // Index in the upper half, generation in the lower: index 3 with generation 2 gives
    // 0x0000000300000002. A reused slot with a new generation therefore gets a different key.
    return (static_cast<std::uint64_t>(c->slotIndex()) << 32) | c->slotGen();
}

// Layer 3 gives 8; values outside 0 to 31 are clamped, so 40 counts as 31.
int layerBits(int layer) { return 1 << std::clamp(layer, 0, 31); }

int layerMaskFor(int layer) {
    // -1 has all bits set, so with no world yet every layer is included.
    if (!hasWorld()) return -1;
    return static_cast<int>(world().collides[static_cast<std::size_t>(std::clamp(layer, 0, 31))]);
}

bool ownerLayer(const btCollisionObject* o, int& layer) {
    auto* ow = static_cast<const Owner*>(o->getUserPointer());
    if (!ow) return false;
    // The Owner of a compound names only its body, so the whole body uses the layer of the body's
    // object, not those of its child colliders.
    const Component* c = ow->collider ? static_cast<const Component*>(ow->collider) : ow->body;
    if (!c) return false;
    layer = std::clamp(c->gameObject().layer, 0, 31);
    return true;
}

// Rebuilds the shape only when its key changes and returns whether there is one. A rebuild frees
// the old shape, so the caller must hand the new pointer to whatever Bullet object used it.
bool buildShape(Collider& c, const glm::vec3& scale, bool needConvex) {
    auto& ci = *c.impl();
    ShapeKey k;
    k.scale = scale;
    if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
        k.kind = 0;
        k.size = box->size;
    } else if (auto* sph = dynamic_cast<SphereCollider*>(&c)) {
        k.kind = 1;
        k.radius = sph->radius;
    } else if (auto* mc = dynamic_cast<MeshCollider*>(&c)) {
        k.kind = 2;
        // The mesh enters the key as an address, so editing the same mesh in place does not change
        // the key.
        k.mesh = mc->mesh().get();
        k.convex = mc->convex || needConvex;
    }
    // A mesh that gave no shape also counts as unchanged, so a malformed one is logged once per
    // key and not on each sync.
    if (k == ci.key && (ci.shape || k.kind == 2)) return static_cast<bool>(ci.shape);
    ci.key = k;
    // The order matters: the shape points into the array and the array into the mesh data, so they
    // are released from the outside in.
    ci.shape.reset();
    ci.meshArray.reset();
    ci.meshKeep.reset();
    if (k.kind == 0) {
        // Bullet wants half extents, and abs handles mirrored scales: size (2,2,2) with scale
        // (1,-3,1) gives (1,3,1).
        ci.shape = std::make_unique<btBoxShape>(bt(glm::abs(k.size * scale) * 0.5f));
    } else if (k.kind == 1) {
        // A sphere cannot be stretched, so the largest axis counts: radius 0.5 with scale (1,2,3)
        // gives 1.5. The floor keeps a zero radius from making an empty shape.
        ci.shape = std::make_unique<btSphereShape>(std::max(std::fabs(k.radius) * maxAbs(scale), 1e-4f));
    } else if (k.kind == 2) {
        auto& mc = static_cast<MeshCollider&>(c);
        const auto& m = mc.mesh();
        if (!m || m->triangles.empty()) return false;
        // Bullet reads the indices without checking them, so one past the end would read foreign
        // memory. With 4 vertices, index 4 is refused.
        if (m->triangles.size() % 3 != 0 ||
            std::any_of(m->triangles.begin(), m->triangles.end(),
                        [&](std::uint32_t i) { return i >= m->vertices.size(); })) {
            log::error("MeshCollider on '" + c.gameObject().name +
                       "': triangle indices are malformed; no shape");
            return false;
        }
        // The triangle shape reads vertices and indices straight from the mesh, so a share in it
        // is held for as long as the shape lives.
        ci.meshKeep = m;
        if (k.convex) {
            // The hull copies its points, already scaled. Passing false delays the bounding box
            // until all points are in.
            auto hull = std::make_unique<btConvexHullShape>();
            for (const auto& v : m->vertices)
                hull->addPoint(bt(v * scale), false);
            hull->recalcLocalAabb();
            ci.shape = std::move(hull);
        } else {
            btIndexedMesh im;
            im.m_numTriangles = static_cast<int>(m->triangles.size() / 3);
            im.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m->triangles.data());
            im.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
            im.m_numVertices = static_cast<int>(m->vertices.size());
            im.m_vertexBase = reinterpret_cast<const unsigned char*>(m->vertices.data());
            im.m_vertexStride = sizeof(glm::vec3);
            im.m_indexType = PHY_INTEGER;
            im.m_vertexType = PHY_FLOAT;
            ci.meshArray = std::make_unique<btTriangleIndexVertexArray>();
            ci.meshArray->addIndexedMesh(im, PHY_INTEGER);
            auto tri = std::make_unique<btBvhTriangleMeshShape>(ci.meshArray.get(), true);
            // The vertices belong to the mesh and stay unscaled, so the scale is set on the shape.
            tri->setLocalScaling(bt(scale));
            ci.shape = std::move(tri);
        }
    }
    return static_cast<bool>(ci.shape);
}

// Gives the pose as Bullet holds it, not as the Transform has it now. The collider keeps ownership
// of the shape, and worldPose is untouched when the result is null.
const btCollisionShape* shapeOf(const Collider& c, btTransform& worldPose) {
    const auto& ci = *c.impl();
    if (!ci.inWorld || !ci.shape) return nullptr;
    if (ci.body && ci.childIndex >= 0) {
        const auto& bi = *ci.body->impl();
        worldPose = bi.body->getWorldTransform() * bi.compound->getChildTransform(ci.childIndex);
    } else if (ci.object) {
        worldPose = ci.object->getWorldTransform();
    } else {
        return nullptr;
    }
    return ci.shape.get();
}

// Only registers the collider; its shape and Bullet object come with the next sync(). A second
// call changes nothing.
void addCollider(Collider* c) {
    World& w = world();
    auto& ci = *c->impl();
    if (ci.inWorld) return;
    ci.inWorld = true;
    ci.owner.collider = c;
    w.colliders.push_back(c);
    w.structureDirty = true;
}

// Forgets every pair a component takes part in (it leaves without an Exit call).
void dropPairs(World& w, const Component* c) {
    const std::uint64_t k = slotKey(c);
    std::erase_if(w.touching, [&](const auto& e) { return e.first.a == k || e.first.b == k; });
}

void removeCollider(Collider* c) {
    if (!hasWorld()) return;
    World& w = world();
    auto& ci = *c->impl();
    if (!ci.inWorld) return;
    ci.inWorld = false;
    destroyStandalone(w, ci);
    std::erase(w.colliders, c);
    dropPairs(w, c);
    if (ci.body) {
        // Take the shape out of the body's compound now: the collider may be freed before the next sync.
        auto& bi = *ci.body->impl();
        std::erase(bi.children, c);
        // The compound finds the child by its shape pointer, so this happens while the shape is
        // still alive.
        if (ci.shape) bi.compound->removeChildShape(ci.shape.get());
        for (Collider* other : bi.children) {
            // Bullet fills the gap with the last child: removing the first of A, B, C leaves C, B.
            // The indices are therefore looked up again by shape.
            other->impl()->childIndex = -1;
            for (int i = 0; i < bi.compound->getNumChildShapes(); ++i)
                if (bi.compound->getChildShape(i) == other->impl()->shape.get())
                    other->impl()->childIndex = i;
        }
        ci.body = nullptr;
    }
    ci.attached = nullptr;
    ci.childIndex = -1;
    w.structureDirty = true;
}

void addBody(Rigidbody* b) {
    World& w = world();
    auto& bi = *b->impl();
    if (bi.inWorld) return;
    bi.inWorld = true;
    bi.owner.body = b;
    // Starts empty, because a body needs a shape at construction; attachAll fills it on the next
    // sync.
    bi.compound = std::make_unique<btCompoundShape>();
    bi.motion = std::make_unique<btDefaultMotionState>();
    const Pose p = poseOf(b->transform());
    bi.motion->setWorldTransform(toBt(p.position, p.rotation));
    btRigidBody::btRigidBodyConstructionInfo info(b->isKinematic ? 0.0f : b->mass, bi.motion.get(),
                                                  bi.compound.get());
    bi.body = std::make_unique<btRigidBody>(info);
    bi.body->setUserPointer(&bi.owner);
    bi.body->setDamping(0.0f, 0.0f);
    // Keeps Bullet from putting the world's gravity on the body when it is added, which would
    // override the value syncBody sets.
    bi.body->setFlags(bi.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    int flags = bi.body->getCollisionFlags();
    if (b->isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    bi.body->setCollisionFlags(flags);
    if (b->isKinematic) bi.body->setActivationState(DISABLE_DEACTIVATION);
    bi.wasKinematic = b->isKinematic;
    // Marks the current pose as already written, so the first syncBody does not take it for a move
    // from outside.
    bi.writtenPosition = p.position;
    bi.writtenRotation = p.rotation;
    bi.hasWritten = true;
    // Restores the velocities that removeBody saved, so a body that leaves the world and returns
    // keeps its motion.
    bi.body->setLinearVelocity(bt(bi.pendingVelocity));
    bi.body->setAngularVelocity(bt(bi.pendingAngular));
    w.dynamics.addRigidBody(bi.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    w.bodies.push_back(b);
    w.structureDirty = true;
}

void removeBody(Rigidbody* b) {
    if (!hasWorld()) return;
    World& w = world();
    auto& bi = *b->impl();
    if (!bi.inWorld) return;
    // Must be read before the body is freed further down.
    bi.pendingVelocity = gl(bi.body->getLinearVelocity());
    bi.pendingAngular = gl(bi.body->getAngularVelocity());
    w.dynamics.removeRigidBody(bi.body.get());
    for (Collider* c : bi.children) {
        c->impl()->body = nullptr;
        c->impl()->childIndex = -1;
        dropPairs(w, c);
    }
    // Triggers on the body are attached to it but are not in children, so the whole collider list
    // is searched.
    for (Collider* c : w.colliders)
        if (c->impl()->attached == b) c->impl()->attached = nullptr;
    bi.children.clear();
    // The body points at its motion state and compound, so it goes first. The child shapes belong
    // to their colliders and survive.
    bi.body.reset();
    bi.motion.reset();
    bi.compound.reset();
    bi.inWorld = false;
    std::erase(w.bodies, b);
    w.structureDirty = true;
}

// Carries component and Transform changes into Bullet. Structure comes first, since syncBody and
// syncStandalone depend on which colliders sit in a compound.
void sync() {
    if (!hasWorld()) return;
    World& w = world();
    for (Collider* c : w.colliders) {
        auto& ci = *c->impl();
        // Switching isTrigger moves a collider on a body between the compound and an object of its
        // own, so everything is attached again.
        if (ci.lastTrigger != c->isTrigger) w.structureDirty = true;
        if (ci.lastLayer != c->gameObject().layer) {
            ci.lastLayer = c->gameObject().layer;
            if (ci.object)
                w.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(ci.object->getBroadphaseHandle(),
                                                                            &w.dispatcher);
        }
    }
    if (w.structureDirty) {
        w.structureDirty = false;
        attachAll(w);
    }
    for (Rigidbody* b : w.bodies)
        syncBody(w, *b);
    // syncBody raises the flag when a body's kind or mass changed, since mesh children may now
    // need the other kind of shape.
    if (w.structureDirty) {
        w.structureDirty = false;
        attachAll(w);
    }
    for (Collider* c : w.colliders)
        if (!c->impl()->body) syncStandalone(w, *c);
}

} // namespace eng::phys3
