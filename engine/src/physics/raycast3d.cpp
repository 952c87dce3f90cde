// 3D raycasts: layer and trigger filtering, the hit collider (compound children included), and for
// concave meshes the exact triangle hit with its barycentric and texture coordinates.
#include <algorithm>
#include <cmath>

#include "physics/world3d.hpp"

namespace eng::phys3 {
namespace {

// Rays of unlimited length are cast this far; the hit is then refined over a short span.
constexpr float kLongRay = 10000.0f;

struct QueryFilter {
    int mask = kDefaultRaycastLayers;
    bool hitTriggers = true;
};

// Decides whether a ray may test an object: it needs an owner, a layer whose bit is set in the
// mask, and, for a lone trigger collider, a query that accepts triggers. A mask of binary 1001
// lets layers 0 and 3 through. An object owned by a body has no single collider, so the trigger
// test does not apply to it.
bool passes(const btCollisionObject* o, const QueryFilter& f) {
    auto* ow = static_cast<const Owner*>(o->getUserPointer());
    if (!ow) return false;
    int layer = 0;
    if (!ownerLayer(o, layer) || !((f.mask >> layer) & 1)) return false;
    if (ow->collider && ow->collider->isTrigger && !f.hitTriggers) return false;
    return true;
}

// A hit in Bullet's terms: fraction runs from 0 at the start of the ray to 1 at its end, and part
// and triangle stay at -1 unless Bullet supplies shape details.
struct RawHit {
    const btCollisionObject* object = nullptr;
    float fraction = 1.0f;
    btVector3 normal{0, 0, 0};
    int part = -1, triangle = -1;
};

RawHit rawFrom(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    RawHit h;
    h.object = r.m_collisionObject;
    h.fraction = r.m_hitFraction;
    // Bullet reports some normals in the object's own frame. Those are turned by its rotation so
    // that later code can rely on world space.
    h.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The shape details are copied out because Bullet's structure lasts only for the duration of
    // the callback.
    if (r.m_localShapeInfo) {
        h.part = r.m_localShapeInfo->m_shapePart;
        h.triangle = r.m_localShapeInfo->m_triangleIndex;
    }
    return h;
}

struct ClosestCallback : btCollisionWorld::RayResultCallback {
    QueryFilter f;
    RawHit hit;
    bool needsCollision(btBroadphaseProxy* p) const override {
        return passes(static_cast<const btCollisionObject*>(p->m_clientObject), f);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Shrinking the closest fraction lets Bullet skip what lies further along. A report from
        // beyond it is ignored, so the nearest hit survives whatever order the objects come in.
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        // The base class answers hasHit from this field, so it must be set along with the hit.
        m_collisionObject = r.m_collisionObject;
        hit = rawFrom(r, normalInWorldSpace);
        return r.m_hitFraction;
    }
};

struct AllCallback : btCollisionWorld::RayResultCallback {
    QueryFilter f;
    std::vector<RawHit> hits;
    bool needsCollision(btBroadphaseProxy* p) const override {
        return passes(static_cast<const btCollisionObject*>(p->m_clientObject), f);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        m_collisionObject = r.m_collisionObject;
        hits.push_back(rawFrom(r, normalInWorldSpace));
        // Returning the unchanged fraction leaves the ray at full length, so objects behind this
        // one are still reported.
        return m_closestHitFraction;
    }
};

// Casts against one shape placed at `pose` (a collider on its own, or one child of a compound).
bool castSingle(const btVector3& from, const btVector3& to, const Collider& c, const btCollisionShape* shape,
                const btTransform& pose, RawHit& out) {
    // A temporary object lets Bullet test one shape without going through the world. The filter is
    // wide open because the caller has already picked the collider.
    btCollisionObject tmp;
    tmp.setCollisionShape(const_cast<btCollisionShape*>(shape));
    tmp.setWorldTransform(pose);
    tmp.setUserPointer(const_cast<Owner*>(&c.impl()->owner));
    ClosestCallback cb;
    cb.f.mask = kAllLayers;
    cb.f.hitTriggers = true;
    btTransform a, b;
    a.setIdentity();
    b.setIdentity();
    a.setOrigin(from);
    b.setOrigin(to);
    btCollisionWorld::rayTestSingle(a, b, &tmp, shape, pose, cb);
    if (!cb.hasHit()) return false;
    // The copied hit still points at the temporary object, which ends with this function. Callers
    // have to replace that pointer or leave it unread: identify puts the original object back, and
    // raycastOne clears it.
    out = cb.hit;
    return true;
}

// The collider a raw hit belongs to; for a compound, the child that the ray meets first.
Collider* identify(const btVector3& from, const btVector3& to, RawHit& h) {
    // The user pointer is used unchecked here because passes has already rejected objects without
    // an owner.
    auto* ow = static_cast<const Owner*>(h.object->getUserPointer());
    if (ow->collider) return ow->collider;
    if (!ow->body) return nullptr;
    Collider* best = nullptr;
    RawHit bestHit;
    // Each child is cast on its own with the same endpoints, so the fractions can be compared
    // directly and the smallest is the child met first.
    for (Collider* c : ow->body->impl()->children) {
        btTransform pose;
        const btCollisionShape* s = shapeOf(*c, pose);
        RawHit r;
        if (s && castSingle(from, to, *c, s, pose, r) && (!best || r.fraction < bestHit.fraction)) {
            best = c;
            bestHit = r;
        }
    }
    if (best) {
        // The child's fraction, normal and triangle replace those of the compound, but the object
        // stays the one in the world. If no child is hit, null is returned and resolve drops the
        // hit.
        bestHit.object = h.object;
        h = bestHit;
    }
    return best;
}

bool isConcaveMesh(const Collider& c) { return c.impl()->key.kind == 2 && !c.impl()->key.convex; }

// Exact ray and triangle intersection (Moller-Trumbore); t along the normalised direction.
bool intersect(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b,
               const glm::vec3& c, float& t, float& u, float& v) {
    // The hit is a + u * e1 + v * e2. For a = (0,0,0), b = (1,0,0), c = (0,1,0) and a ray from
    // (0.25,0.5,1) along (0,0,-1), det is 1, u is 0.25, v is 0.5 and t is 1. Values outside the
    // triangle are not rejected, because Bullet has already chosen this triangle and rounding may
    // push a hit slightly over an edge.
    const glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(d, e2);
    const float det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area, so dividing would give useless values.
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    const glm::vec3 s = o - a;
    u = glm::dot(s, p) * inv;
    const glm::vec3 q = glm::cross(s, e1);
    v = glm::dot(d, q) * inv;
    t = glm::dot(e2, q) * inv;
    return true;
}

void fillTriangle(const Collider& c, int tri, const glm::vec3& origin, const glm::vec3& dir,
                  RaycastHit& out) {
    const auto& ci = *c.impl();
    const CollisionMesh* m = ci.meshKeep.get();
    // The last of the three indices must exist: with 15 indices, triangle 4 ends at 14 and is
    // accepted, while triangle 5 would need 17. On return the point and distance found earlier
    // stay in place.
    if (!m || tri < 0 || static_cast<std::size_t>(tri) * 3 + 2 >= m->triangles.size()) return;
    btTransform pose;
    if (!shapeOf(c, pose)) return;
    const std::uint32_t i0 = m->triangles[tri * 3], i1 = m->triangles[tri * 3 + 1],
                        i2 = m->triangles[tri * 3 + 2];
    // Scale is applied to the vertex first and the pose afterwards. The other order would stretch
    // the mesh along world axes once it is rotated.
    auto world = [&](std::uint32_t i) { return gl(pose * bt(m->vertices[i] * ci.key.scale)); };
    const glm::vec3 a = world(i0), b = world(i1), cc = world(i2);
    out.triangleIndex = tri;
    float t = 0, u = 0, v = 0;
    if (intersect(origin, dir, a, b, cc, t, u, v)) {
        out.point = origin + dir * t;
        out.distance = t;
    } else {
        // Without an intersection the weights fall back to the first vertex, and the earlier point
        // and distance are kept.
        u = v = 0.0f;
    }
    out.barycentricCoordinate = {1.0f - u - v, u, v};
    // Texture coordinates are blended only when there is one per vertex, since they share the
    // vertex indices.
    if (m->uv.size() == m->vertices.size())
        out.textureCoord = m->uv[i0] * (1.0f - u - v) + m->uv[i1] * u + m->uv[i2] * v;
}

// Turns a raw hit into a RaycastHit: the collider, an exact point, the triangle and texture coordinate.
bool resolve(const glm::vec3& origin, const glm::vec3& dir, float length, RawHit h, RaycastHit& out) {
    const btVector3 from = bt(origin), to = bt(origin + dir * length);
    Collider* c = identify(from, to, h);
    if (!c) return false;
    out = RaycastHit{};
    out.collider = Ref<Collider>(c);
    out.distance = h.fraction * length;
    // A long ray's fraction is coarse: cast again over a short span around the hit.
    btTransform pose;
    const btCollisionShape* s = shapeOf(*c, pose);
    // Backs up by one unit, but not behind the ray's origin: a hit at 0.3 backs up by 0.3 only.
    const float back = std::min(out.distance, 1.0f);
    RawHit fine;
    if (length > 10.0f && s &&
        castSingle(bt(origin + dir * (out.distance - back)), bt(origin + dir * (out.distance + 1.0f)), *c, s,
                   pose, fine)) {
        // For a coarse distance of 50 the second cast runs from 49 to 51. A fraction of 0.51 gives
        // 50 - 1 + 0.51 * 2 = 50.02. If the short cast misses, the coarse values remain.
        out.distance = out.distance - back + fine.fraction * (back + 1.0f);
        h.normal = fine.normal;
        h.part = fine.part;
        h.triangle = fine.triangle;
    }
    out.point = origin + dir * out.distance;
    const glm::vec3 n = gl(h.normal);
    // A zero normal is passed on as zero, because normalising it would divide by zero.
    out.normal = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f);
    if (isConcaveMesh(*c) && h.part >= 0) fillTriangle(*c, h.triangle, origin, dir, out);
    return true;
}

// Normalises the direction so that distances are in world units whatever its length: (0,0,5) with
// a limit of 20 becomes (0,0,1) over 20. The negated comparisons also reject NaN, and an infinite
// limit becomes kLongRay.
bool prepare(const physics::Ray& ray, float maxDistance, glm::vec3& dir, float& length) {
    const float len = glm::length(ray.direction);
    if (!(len > 0.0f) || !(maxDistance > 0.0f)) return false;
    dir = ray.direction / len;
    length = std::isfinite(maxDistance) ? maxDistance : kLongRay;
    return true;
}

// An explicit Collide wins over the world setting, UseGlobal follows it, and any other value
// leaves triggers out. It reads the world, so callers check that one exists first.
QueryFilter filterFor(int layerMask, QueryTriggerInteraction q) {
    QueryFilter f;
    f.mask = layerMask;
    f.hitTriggers = q == QueryTriggerInteraction::Collide ||
                    (q == QueryTriggerInteraction::UseGlobal && world().queriesHitTriggers);
    return f;
}

} // namespace

bool raycast(const physics::Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction q) {
    glm::vec3 dir;
    float length = 0.0f;
    if (!hasWorld() || !prepare(ray, maxDistance, dir, length)) return false;
    // Transforms moved since the last step reach Bullet here, so the ray meets the scene as it is
    // now.
    sync();
    ClosestCallback cb;
    cb.f = filterFor(layerMask, q);
    world().dynamics.rayTest(bt(ray.origin), bt(ray.origin + dir * length), cb);
    if (!cb.hasHit()) return false;
    // The refined distance can end up beyond the limit, because the short cast reaches one unit
    // past the coarse hit, so it is checked again. The hit may therefore already be filled in when
    // this returns false.
    return resolve(ray.origin, dir, length, cb.hit, hit) && hit.distance <= maxDistance;
}

std::vector<RaycastHit> raycastAll(const physics::Ray& ray, float maxDistance, int layerMask,
                                   QueryTriggerInteraction q) {
    std::vector<RaycastHit> out;
    glm::vec3 dir;
    float length = 0.0f;
    if (!hasWorld() || !prepare(ray, maxDistance, dir, length)) return out;
    sync();
    AllCallback cb;
    cb.f = filterFor(layerMask, q);
    world().dynamics.rayTest(bt(ray.origin), bt(ray.origin + dir * length), cb);
    for (const RawHit& h : cb.hits) {
        RaycastHit r;
        if (resolve(ray.origin, dir, length, h, r) && r.distance <= maxDistance) out.push_back(r);
    }
    // Bullet reports hits in the order it visits objects, which says nothing about distance.
    std::sort(out.begin(), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

bool raycastOne(Collider& c, const physics::Ray& ray, RaycastHit& hit, float maxDistance) {
    glm::vec3 dir;
    float length = 0.0f;
    if (!hasWorld() || !prepare(ray, maxDistance, dir, length)) return false;
    sync();
    btTransform pose;
    const btCollisionShape* s = shapeOf(c, pose);
    RawHit h;
    if (!s || !castSingle(bt(ray.origin), bt(ray.origin + dir * length), c, s, pose, h)) return false;
    // The object in the raw hit was the temporary one inside castSingle and no longer exists.
    h.object = nullptr;
    hit = RaycastHit{};
    hit.collider = Ref<Collider>(&c);
    hit.distance = h.fraction * length;
    hit.point = ray.origin + dir * hit.distance;
    const glm::vec3 n = gl(h.normal);
    hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f);
    if (isConcaveMesh(c) && h.part >= 0) fillTriangle(c, h.triangle, ray.origin, dir, hit);
    return hit.distance <= maxDistance;
}

} // namespace eng::phys3
