// Animation curves (Hermite keyframes, wrap modes) and colour gradients.
#include <algorithm>
#include <cmath>

#include "eng/animation.hpp"
#include "eng/log.hpp"

namespace eng {
namespace {

bool byTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Brings the remainder into the range from 0 to b for negative input too: -0.5 with 2 gives 1.5.
float positiveMod(float a, float b) {
    const float r = std::fmod(a, b);
    return r < 0 ? r + b : r;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { setKeys(std::move(keys)); }

// Evaluate's binary search and wrapTime's use of the first and last key rely on this order. The
// stable sort keeps keys of equal time in the order given.
void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), byTime);
    keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both tangents equal to the slope, the Hermite form becomes a straight line. Equal times
    // would divide by zero, so they get a flat slope.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // Zero tangents make the curve leave and arrive flat: from 0 to 10, a quarter of the way gives
    // 1.5625 rather than 2.5.
    return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({Keyframe{t0, v, 0, 0}, Keyframe{t1, v, 0, 0}});
}

// Needs at least one key; Evaluate handles the empty curve before calling.
float AnimationCurve::wrapTime(float t) const {
    const float t0 = keys_.front().time, t1 = keys_.back().time, len = t1 - t0;
    if (len <= 0.0f) return t0;
    // Times inside the range stay as they are, so a looping curve still gives its last key's value
    // exactly at t1.
    if (t >= t0 && t <= t1) return t;
    const WrapMode mode = t < t0 ? preWrapMode : postWrapMode;
    // The cycle is counted from the first key, not from 0. With keys from 1 to 3, time 3.5 loops
    // to 1.5, while PingPong turns it back to 2.5.
    if (mode == WrapMode::Loop) return t0 + positiveMod(t - t0, len);
    if (mode == WrapMode::PingPong) {
        const float p = positiveMod(t - t0, 2.0f * len);
        return t0 + (p > len ? 2.0f * len - p : p);
    }
    return std::clamp(t, t0, t1);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_[0].value;
    const float t = wrapTime(time);
    // Finds the first key strictly after t, so the segment runs from hi - 1 to hi. At the last
    // key's time there is none, and that key's value is returned.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
    if (hi == keys_.begin()) return keys_.front().value;
    if (hi == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(hi - 1);
    const Keyframe& b = *hi;
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    // An infinite tangent holds the left value until the next key. It must be caught here, since
    // feeding infinity to the polynomial would give infinite or NaN results.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value; // a step
    // s runs from 0 to 1 over the segment, while tangents are in value per unit of time, so they
    // are multiplied by dt below.
    const float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// A key at exactly the same time is refused with -1 and the old one stays. Otherwise returns the
// index where the new key landed.
int AnimationCurve::AddKey(const Keyframe& k) {
    for (const auto& e : keys_)
        if (e.time == k.time) return -1;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), k, byTime);
    const auto at = keys_.insert(it, k);
    return static_cast<int>(at - keys_.begin());
}

// Only the new key's tangents are smoothed; its neighbours keep theirs.
int AnimationCurve::AddKey(float time, float value) {
    const int i = AddKey(Keyframe{time, value, 0, 0});
    if (i >= 0) SmoothTangents(i);
    return i;
}

// Removes and reinserts the key so the order holds even when its time passes a neighbour's. Use
// the returned index afterwards, as it may differ from the one given. Unlike AddKey, this accepts
// a time already taken and puts the key after the existing one.
int AnimationCurve::MoveKey(int index, const Keyframe& k) {
    if (index < 0 || index >= length()) {
        log::error("AnimationCurve.MoveKey: index " + std::to_string(index) + " out of " +
                   std::to_string(length()));
        return -1;
    }
    keys_.erase(keys_.begin() + index);
    auto it = std::upper_bound(keys_.begin(), keys_.end(), k, byTime);
    const auto at = keys_.insert(it, k);
    return static_cast<int>(at - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) {
        log::error("AnimationCurve.RemoveKey: index " + std::to_string(index) + " out of " +
                   std::to_string(length()));
        return;
    }
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) return;
    Keyframe& k = keys_[static_cast<std::size_t>(index)];
    float slope = 0.0f; // the ends lie flat
    // An inner key takes the slope of the line between its two neighbours: (0, 0) and (2, 4) give
    // 2. The key's own value plays no part.
    if (index > 0 && index + 1 < length()) {
        const Keyframe& p = keys_[static_cast<std::size_t>(index - 1)];
        const Keyframe& n = keys_[static_cast<std::size_t>(index + 1)];
        if (n.time != p.time) slope = (n.value - p.value) / (n.time - p.time);
    }
    // Weight 0 keeps the full slope and 1 flattens it; a slope of 2 with weight 0.25 becomes 1.5.
    slope *= std::clamp(1.0f - weight, 0.0f, 1.0f);
    k.inTangent = k.outTangent = slope;
}

// Returns a copy, so changing it does not alter the curve; MoveKey does that. A bad index gives a
// default key.
Keyframe AnimationCurve::operator[](int i) const {
    if (i < 0 || i >= length()) return {};
    return keys_[static_cast<std::size_t>(i)];
}

// ----- Gradient ------------------------------------------------------------------------------------
void Gradient::setKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    std::stable_sort(colors.begin(), colors.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    // Cut after sorting, so the eight earliest keys survive whatever order they came in.
    if (colors.size() > 8) colors.resize(8);
    if (alphas.size() > 8) alphas.resize(8);
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

namespace {
// Blends (or holds) between the keys around t; get(i) reads key i's value, time(i) its time.
template <class Get, class Time>
auto sampleKeys(std::size_t n, float t, GradientMode mode, Get get, Time time) {
    // Needs at least one key, which Evaluate checks. These two returns also leave t strictly
    // between the first and last key, so the search can start at key 1 and i - 1 is valid.
    if (t <= time(0)) return get(0);
    if (t >= time(n - 1)) return get(n - 1);
    std::size_t i = 1;
    while (i < n && time(i) < t)
        ++i;
    // Fixed mode takes the key at or after t: with keys at 0, 0.5 and 1, a t of 0.3 gives the one
    // at 0.5.
    if (mode == GradientMode::Fixed) return get(i);
    const float span = time(i) - time(i - 1);
    // For t = 0.6 between keys at 0.5 and 1, f is 0.2, a fifth of the way to the right key.
    const float f = span > 0 ? (t - time(i - 1)) / span : 1.0f;
    return get(i - 1) + (get(i) - get(i - 1)) * f;
}
} // namespace

// Colour and alpha have separate keys at separate times, so each is sampled alone. Without colour
// keys the result is white, without alpha keys opaque.
Color Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    glm::vec3 rgb(1.0f);
    float a = 1.0f;
    if (!colors_.empty())
        rgb = sampleKeys(
            colors_.size(), t, mode, [this](std::size_t i) { return glm::vec3(colors_[i].color); },
            [this](std::size_t i) { return colors_[i].time; });
    if (!alphas_.empty())
        a = sampleKeys(
            alphas_.size(), t, mode, [this](std::size_t i) { return alphas_[i].alpha; },
            [this](std::size_t i) { return alphas_[i].time; });
    return Color(rgb, a);
}

} // namespace eng
