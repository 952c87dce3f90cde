// Transforms: the hierarchy, local and world placement, Euler angles read back in [0, 360).
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "core/internals.hpp"
#include "eng/log.hpp"

namespace eng {

namespace {
// Keeps each transform's place among its siblings and turns local placement into world placement
// on demand. Local position, rotation and scale are the source; world() derives matrices from them
// and caches the result. World setters convert their argument through the parent and write local
// values. The cache checks itself against the local values and the parent's stamp, so no setter
// has to invalidate it. Changes to the hierarchy must keep parent links, child lists and sibling
// numbers in step.
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;

float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which must read as 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}
} // namespace

glm::quat eulerToQuat(const glm::vec3& d) {
    // Applied Z first, then X, then Y: q = qy * qx * qz.
    const glm::quat qx = glm::angleAxis(d.x * kDeg2Rad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(d.y * kDeg2Rad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(d.z * kDeg2Rad, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// Undoes eulerToQuat as a rotation, though not number for number: X comes from asin, so -30 reads
// back as 330, and an X of 120 returns as another triple with the same rotation.
glm::vec3 quatToEuler(const glm::quat& qIn) {
    const glm::quat q = glm::normalize(qIn);
    const glm::mat3 m = glm::mat3_cast(q); // column-major: m[col][row]
    auto r = [&](int row, int col) { return m[col][row]; };
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sx = std::clamp(-r(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999995f) {
        y = std::atan2(r(0, 2), r(2, 2));
        z = std::atan2(r(1, 0), r(1, 1));
    } else {
        // With X at 90 degrees up or down, Y and Z turn about the same axis and cannot be told
        // apart. Y takes the whole turn and Z becomes 0: (90, 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-r(2, 0), r(0, 0));
        z = 0.0f;
    }
    return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

// Moves the remaining children forward over null slots, keeping their order. The write position
// never passes the read position, so compacting in place is sound.
void Transform::closeHoles() const {
    std::size_t n = 0;
    for (Transform* c : children_)
        if (c) c->siblingIndex_ = static_cast<std::uint32_t>(n), children_[n++] = c;
    children_.resize(n);
    holes_ = 0;
}

void Transform::renumberChildrenFrom(std::size_t i) const {
    for (; i < children_.size(); ++i)
        if (children_[i]) children_[i]->siblingIndex_ = static_cast<std::uint32_t>(i);
}

// Needs a parent. kids() comes before siblingIndex_ is read, because closing holes changes the
// numbers.
void Transform::takeOutOfParent() {
    auto& sib = parent_->kids();
    const std::size_t i = siblingIndex_;
    sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(i));
    // Later siblings have moved down one slot; parent_ is cleared after this because the call goes
    // through it.
    parent_->renumberChildrenFrom(i);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == parent_) return;
    // Starts at `p` itself, so parenting a transform to itself is refused too.
    for (Transform* t = p; t; t = t->parent_)
        if (t == this) {
            log::error("Cannot parent " + name() + " under its own descendant");
            return;
        }
    // Read before the links change, since these values come from the old parent.
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();
    const bool wasActive = gameObject().activeInHierarchy();
    if (parent_) takeOutOfParent();
    parent_ = p;
    if (p) {
        // The raw size counts any holes, so the number matches the slot that push_back fills.
        siblingIndex_ = static_cast<std::uint32_t>(p->children_.size());
        p->children_.push_back(this);
        // A child follows its parent's scene. Detaching to no parent leaves the scene as it is.
        if (gameObject().scene() != p->gameObject().scene())
            Internals::moveToScene(&gameObject(), p->gameObject().scene());
    }
    Internals::refreshActive(&gameObject());
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        const glm::vec3 ps = p ? p->lossyScale() : glm::vec3(1.0f);
        // Divides out the new parent's scale: a world scale of 2 under a parent of 4 becomes 0.5.
        // An axis the parent has flattened to 0 gets 0 instead of a division by zero.
        localScale =
            glm::vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
    }
    const bool isActive = gameObject().activeInHierarchy();
    // Activation comes last, when the new parent and placement are in place, and just when the
    // effective state has changed.
    if (wasActive != isActive) {
        if (isActive)
            Internals::activate(&gameObject());
        else
            Internals::deactivate(&gameObject());
    }
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) {
        log::error("Transform child out of bounds: " + std::to_string(i) + " of " + name());
        return nullptr;
    }
    return kids()[static_cast<std::size_t>(i)];
}

// Follows a path such as "arm/hand" one name at a time. The first child with a matching name is
// taken without going back: if two are called "arm", the second is not searched. An empty path
// returns this transform, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->kids())
            if (c->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    parent_->kids(); // numbers are only exact once the holes are closed
    return static_cast<int>(siblingIndex_);
}
// The index counts places after removal: moving A to 2 in A B C D gives B C A D. Indices out of
// range are clamped to the ends. Without a parent nothing happens.
void Transform::SetSiblingIndex(int i) {
    if (!parent_) return;
    auto& s = parent_->kids();
    const int from = static_cast<int>(siblingIndex_);
    s.erase(s.begin() + from);
    i = std::clamp(i, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + i, this);
    // Slots before the smaller of the two positions have not changed.
    parent_->renumberChildrenFrom(static_cast<std::size_t>(std::min(from, i)));
}
// Relies on the clamp in SetSiblingIndex to land at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}
// A transform counts as a child of itself; null gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Unique per computation, so a child sees a parent's change (or a new parent) by its stamp alone.
static std::uint64_t g_worldStamp = 0;

// Brings the parent up to date first, up to the root, then compares. If a parent is recomputed and
// its stamp goes from 7 to 8, a child that stored 7 no longer matches and recomputes as well.
const Transform::WorldCache& Transform::world() const {
    WorldCache& c = cache_;
    const WorldCache* p = parent_ ? &parent_->world() : nullptr;
    // 0 stands for no parent; computed stamps start at 1, so the two cannot be confused.
    const std::uint64_t parentStamp = p ? p->stamp : 0;
    if (c.valid && c.parentStamp == parentStamp && c.position == localPosition &&
        c.rotation == localRotation && c.scale == localScale)
        return c;
    // These copies are what the next call compares, so a direct write to a local field is noticed
    // too.
    c.position = localPosition, c.rotation = localRotation, c.scale = localScale;
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                            glm::scale(glm::mat4(1.0f), localScale);
    c.world = p ? p->world * local : local;
    c.worldRotation = p ? p->worldRotation * localRotation : localRotation;
    // Multiplied axis by axis, so it is approximate when a rotated child sits under an unevenly
    // scaled parent; the matrix holds the exact result.
    c.lossyScale = p ? p->lossyScale * localScale : localScale;
    c.parentStamp = parentStamp;
    c.stamp = ++g_worldStamp;
    c.valid = true;
    // The inverse is worked out when worldToLocalMatrix() first asks for it.
    c.inverseValid = false;
    return c;
}

glm::mat4 Transform::localToWorldMatrix() const { return world().world; }
glm::mat4 Transform::worldToLocalMatrix() const {
    const WorldCache& c = world();
    if (!c.inverseValid) {
        // `c` refers to cache_, so the value written here is the one returned below.
        cache_.inverse = glm::inverse(c.world);
        cache_.inverseValid = true;
    }
    return c.inverse;
}

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->world().world * glm::vec4(localPosition, 1.0f)) : localPosition;
}
// Goes through the parent's inverse, so the parent's scale and rotation are divided out as well as
// its position.
void Transform::setPosition(const glm::vec3& p) {
    localPosition = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p;
}
glm::quat Transform::rotation() const { return parent_ ? world().worldRotation : localRotation; }
void Transform::setRotation(const glm::quat& q) {
    // Solves parent * local = q for the local rotation.
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * q : q;
}
glm::vec3 Transform::lossyScale() const { return parent_ ? world().lossyScale : localScale; }
glm::vec3 Transform::localEulerAngles() const { return quatToEuler(localRotation); }
void Transform::setLocalEulerAngles(const glm::vec3& e) { localRotation = eulerToQuat(e); }
glm::vec3 Transform::eulerAngles() const { return quatToEuler(rotation()); }
void Transform::setEulerAngles(const glm::vec3& e) { setRotation(eulerToQuat(e)); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Directions are rotated but not scaled or moved, unlike TransformPoint, which applies the whole
// matrix.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}
// A local move follows this transform's axes but keeps its length in world units.
void Transform::Translate(const glm::vec3& d, bool worldSpace) {
    setPosition(position() + (worldSpace ? d : TransformDirection(d)));
}
// The side of the product picks the axes: on the left the turn is about world axes, on the right
// about the transform's own.
void Transform::Rotate(const glm::vec3& e, bool worldSpace) {
    const glm::quat q = eulerToQuat(e);
    if (worldSpace)
        setRotation(q * rotation());
    else
        localRotation = localRotation * q;
}
void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 f = target - position();
    // A target at this position gives no direction, so the rotation stays.
    if (glm::length(f) < 1e-6f) return;
    f = glm::normalize(f);
    glm::vec3 r = glm::cross(worldUp, f);
    // Looking along worldUp leaves the cross product without a direction, so X stands in as right.
    // Looking straight up, (0, 1, 0), then gives an up vector of (0, 0, -1).
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    // The columns are right, up and forward, matching right(), up() and forward(), where forward
    // is +Z.
    setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

} // namespace eng
