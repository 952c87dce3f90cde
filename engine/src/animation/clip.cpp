// Animation clips: curve bindings, property resolution (built-ins and module resolvers) and sampling.
#include <algorithm>
#include <cmath>
#include <set>

#include "eng/animation.hpp"
#include "eng/log.hpp"

namespace eng {
namespace animation {
// Defined beside the Animator and declared here so that forgetReportedNames can clear both sets.
std::set<std::string, std::less<>>& toldParameters();
namespace {
// The property names already reported unknown (each once a run).
std::set<std::string, std::less<>>& toldProperties() {
    static std::set<std::string, std::less<>> told;
    return told;
}

std::vector<PropertyResolver>& resolvers() {
    // Never freed, so the resolvers remain usable during static destruction.
    static auto* r = new std::vector<PropertyResolver>();
    return *r;
}

// Matches exactly the prefix, a dot and one letter: "localScale.y" with "localScale" gives 1. The
// length test keeps "localEulerAnglesRaw.x" from matching "localEulerAngles". Returns -1 for
// anything else.
int axisOf(std::string_view p, std::string_view prefix) {
    if (p.size() != prefix.size() + 2 || p.substr(0, prefix.size()) != prefix || p[prefix.size()] != '.')
        return -1;
    const char c = p.back();
    return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : c == 'w' ? 3 : -1;
}

// An empty setter means the name is not built in. The a < 3 tests turn away ".w", which axisOf
// accepts for quaternions but a position or scale does not have.
PropertySetter builtin(std::string_view p) {
    if (int a = axisOf(p, "localPosition"); a >= 0 && a < 3)
        return [a](GameObject& go, float v) { go.transform().localPosition[a] = v; };
    if (int a = axisOf(p, "localScale"); a >= 0 && a < 3)
        return [a](GameObject& go, float v) { go.transform().localScale[a] = v; };
    if (p == "active" || p == "m_IsActive")
        return [](GameObject& go, float v) {
            // Sampling runs every frame, so SetActive is called only when the state really
            // changes. The curve's value counts as on above 0.5.
            if (go.activeSelf() != (v > 0.5f)) go.SetActive(v > 0.5f);
        };
    return {};
}

} // namespace

// A new run reports each unknown name once again.
void forgetReportedNames() {
    toldProperties().clear();
    toldParameters().clear();
}

void addPropertyResolver(PropertyResolver r) { resolvers().push_back(std::move(r)); }

// Built-ins come first, so a resolver cannot replace them. After that the first resolver, in order
// of registration, to return a setter wins. An unknown name gives an empty setter.
PropertySetter resolveProperty(std::string_view property) {
    if (auto s = builtin(property)) return s;
    for (const auto& r : resolvers())
        if (auto s = r(property)) return s;
    if (toldProperties().insert(std::string(property)).second)
        log::error("Animation: no animatable property '" + std::string(property) + "'");
    return {};
}

} // namespace animation

float AnimationClip::length() const {
    // An explicit length wins, including 0; a negative one means it is worked out below.
    if (length_ >= 0) return length_;
    float len = 0.0f;
    // The last key is the latest because AnimationCurve keeps its keys sorted. Events count as
    // well, so one placed after the final key is still reached.
    for (const auto& b : bindings_)
        if (!b.curve.empty()) len = std::max(len, b.curve.keys().back().time);
    for (const auto& e : events_)
        len = std::max(len, e.time);
    return len;
}

// A path and property pair has at most one binding. An empty curve removes it.
void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
    auto it = std::find_if(bindings_.begin(), bindings_.end(),
                           [&](const Binding& b) { return b.path == path && b.property == property; });
    if (curve.empty()) {
        if (it != bindings_.end()) bindings_.erase(it);
        return;
    }
    if (it != bindings_.end()) {
        // Only the curve changes. The setter already found depends on the property name alone, so
        // it stays valid.
        it->curve = std::move(curve);
        return;
    }
    // The new binding has no setter yet; SampleAnimation looks it up on first use.
    bindings_.push_back(Binding{std::move(path), std::move(property), std::move(curve), {}, false});
}

void AnimationClip::SetColorCurves(std::string path, std::string property, const std::vector<float>& times,
                                   const std::vector<Color>& colors) {
    static const char* channel[4] = {".r", ".g", ".b", ".a"};
    // Surplus times or colours are dropped. If either list is empty, the four curves are empty too
    // and SetCurve removes any such bindings.
    const std::size_t n = std::min(times.size(), colors.size());
    for (int c = 0; c < 4; ++c) {
        std::vector<Keyframe> keys;
        for (std::size_t i = 0; i < n; ++i)
            keys.push_back({times[i], colors[i][c], 0, 0});
        for (std::size_t i = 0; i + 1 < n; ++i) { // straight lines between the keys
            // Going from 0.2 at time 0 to 0.8 at time 2 gives a slope of 0.3, set on both ends of
            // the segment. An inner key can thus arrive with one slope and leave with another. The
            // times are expected in ascending order, as slopes are taken between neighbours as
            // given.
            const float dt = times[i + 1] - times[i];
            const float slope = dt > 0 ? (colors[i + 1][c] - colors[i][c]) / dt : 0.0f;
            keys[i].outTangent = slope, keys[i + 1].inTangent = slope;
        }
        SetCurve(path, property + channel[c], AnimationCurve(std::move(keys)));
    }
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // Keeps events sorted by time, with equal times in the order they were added, which is also
    // the order fireEvents sends them within a pass.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(it, std::move(e));
}

float AnimationClip::wrapTime(float elapsed, WrapMode mode) const {
    // If the clip's own mode is Default as well, the time falls through to the clamp at the end.
    if (mode == WrapMode::Default) mode = wrapMode;
    const float len = length();
    if (len <= 0.0f) return 0.0f;
    if (mode == WrapMode::Loop) {
        // fmod keeps the sign of its input, hence the correction: with length 2, -0.5 becomes 1.5.
        // An elapsed time of exactly 2 wraps to 0.
        const float r = std::fmod(elapsed, len);
        return r < 0 ? r + len : r;
    }
    if (mode == WrapMode::PingPong) {
        // One full cycle is there and back. With length 2, an elapsed 3 is on the way back and
        // gives 4 - 3 = 1.
        float p = std::fmod(elapsed, 2.0f * len);
        if (p < 0) p += 2.0f * len;
        return p > len ? 2.0f * len - p : p;
    }
    return std::clamp(elapsed, 0.0f, len);
}

namespace {

// An empty path means the root itself. Null when the child is not there, and the sampler then
// skips that binding.
GameObject* objectAt(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// Rotations are put together from all their animated channels at once, so Euler angles never mix
// two readings of the same rotation.
struct RotationWrite {
    GameObject* go = nullptr;
    glm::vec4 value{0.0f};
    // Bit i is set when channel i of value was animated; the other channels must come from the
    // object's current rotation.
    int mask = 0;
    bool quaternion = false;
};

void writeRotations(std::vector<RotationWrite>& writes) {
    for (auto& w : writes) {
        Transform& t = w.go->transform();
        if (w.quaternion) {
            // Channels without a curve keep their current value. Curves are interpolated one
            // component at a time, which does not preserve unit length, so the result is
            // normalised; one too close to zero to divide by becomes the identity.
            glm::quat q = t.localRotation;
            for (int i = 0; i < 4; ++i)
                if (w.mask & (1 << i)) (i == 3 ? q.w : q[i]) = w.value[i];
            const float len = glm::length(q);
            t.localRotation = len > 1e-9f ? q / len : glm::quat(1, 0, 0, 0);
        } else {
            // With all three axes animated (mask 7) the current rotation need not be read.
            // Otherwise the missing axes come from its Euler angles.
            glm::vec3 e = w.mask == 7 ? glm::vec3(0.0f) : t.localEulerAngles();
            for (int i = 0; i < 3; ++i)
                if (w.mask & (1 << i)) e[i] = w.value[i];
            t.localRotation = eulerToQuat(e);
        }
    }
}

void addRotation(std::vector<RotationWrite>& writes, GameObject* go, int axis, float v, bool quaternion) {
    // Euler and quaternion channels of one object are kept in separate entries, because their
    // values cannot share a vector. A second value for the same axis replaces the first.
    auto it = std::find_if(writes.begin(), writes.end(),
                           [&](const RotationWrite& w) { return w.go == go && w.quaternion == quaternion; });
    if (it == writes.end())
        it = writes.insert(writes.end(), RotationWrite{go, glm::vec4(0.0f), 0, quaternion});
    it->value[axis] = v;
    it->mask |= 1 << axis;
}

} // namespace

// Time is used as given, so callers wrap it first. Rotation channels are only gathered in the
// loop; everything else is applied straight away.
void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    std::vector<RotationWrite> rotations;
    for (const auto& b : bindings_) {
        GameObject* go = objectAt(root, b.path);
        // A clip may name children this object lacks; those bindings are skipped without a log
        // line.
        if (!go) continue;
        const float v = b.curve.Evaluate(time);
        const int euler = animation::axisOf(b.property, "localEulerAngles");
        const int euler2 = euler >= 0 ? euler : animation::axisOf(b.property, "localEulerAnglesRaw");
        if (euler2 >= 0 && euler2 < 3) {
            addRotation(rotations, go, euler2, v, false);
            continue;
        }
        if (const int q = animation::axisOf(b.property, "localRotation"); q >= 0) {
            addRotation(rotations, go, q, v, true);
            continue;
        }
        // A name no resolver knows yet is asked for again at the next sample: a component type may
        // register its field after a shared clip was first sampled.
        if (!b.resolved) b.resolved = static_cast<bool>(b.setter = animation::resolveProperty(b.property));
        // Still empty when the name is unresolved, and then this binding does nothing for this
        // sample.
        if (b.setter) b.setter(*go, v);
    }
    // Has to follow the loop, as channels of one rotation may be spread over the bindings in any
    // order.
    writeRotations(rotations);
}

} // namespace eng
