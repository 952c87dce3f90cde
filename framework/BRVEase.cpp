/*
 * Computes easing curves as pure functions of time, with no shared state. Ease picks a curve by
 * its BRVEasing kind and passes on the optional overshoot, which only the two Back kinds read. The
 * bounce curves reuse the elastic ones and fold their result with pingPong1. Times are not
 * clamped, so a caller wanting 0..1 must limit t itself.
 */
#include "framework/BRVEase.hpp"

#include <cmath>

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// Mathf.PingPong(t, 1): folds any value into 0..1.
float pingPong1(float t) {
    float r = t - std::floor(t / 2.0f) * 2.0f; // repeat over a length of 2
    if (r < 0.0f) r = 0.0f;
    if (r > 2.0f) r = 2.0f;
    return 1.0f - std::fabs(r - 1.0f);
}
} // namespace

float BRVEase::Ease(BRVEasing easeType, float t, std::optional<float> amount) {
    switch (easeType) {
    case BRVEasing::QuadIn:
        return QuadIn(t);
    case BRVEasing::QuadOut:
        return QuadOut(t);
    case BRVEasing::QuadInOut:
        return QuadInOut(t);
    case BRVEasing::BackIn:
        return amount ? BackIn(t, *amount) : BackIn(t);
    case BRVEasing::BackOut:
        return amount ? BackOut(t, *amount) : BackOut(t);
    case BRVEasing::ElasticIn:
        return ElasticIn(t, 1.0f, 0.6f);
    case BRVEasing::ElasticOut:
        return ElasticOut(t, 1.0f, 0.6f);
    case BRVEasing::ElasticBounceIn:
        return ElasticBounceIn(t);
    case BRVEasing::ElasticBounceOut:
        return ElasticBounceOut(t);
    case BRVEasing::None:
    case BRVEasing::Linear:
    default:
        return t;
    }
}

// Two parabolas that meet at 0.5 when t = 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float BRVEase::QuadInOut(float t) {
    const float u = 2.0f * t;
    if (u < 1.0f) return 0.5f * u * u;
    return -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}

// BackIn's shape reversed, with a fixed overshoot of 1.7. It passes above 1 before settling: t =
// 0.5 gives 0.25 * 0.35 + 1 = 1.0875.
float BRVEase::BackOut(float t) {
    const float u = t - 1.0f;
    return u * u * (2.7f * u + 1.7f) + 1.0f;
}

float BRVEase::BackOut(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

// The amplitude a must be at least 1, or asin gets an argument above 1 and yields NaN; the period
// p must not be 0.
float BRVEase::ElasticIn(float t, float a, float p) {
    // Makes the ends exact: at t = 0 the formula with a = 1 and p = 0.6 would leave about -0.0005
    // instead of 0.
    if (t == 0.0f || t == 1.0f) return t;
    const float c = p / kTwoPi * std::asin(1.0f / a);
    const float u = t - 1.0f;
    return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - c) * kTwoPi / p));
}

float BRVEase::ElasticOut(float t, float a, float p) {
    if (t == 0.0f || t == 1.0f) return t;
    const float c = p / kTwoPi * std::asin(1.0f / a);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - c) * kTwoPi / p) + 1.0f;
}

float BRVEase::ElasticBounceIn(float t) { return pingPong1(ElasticIn(t, 1.0f, 0.6f)); }
float BRVEase::ElasticBounceOut(float t) { return pingPong1(ElasticOut(t, 1.0f, 0.6f)); }

// The factor scales the peak, near t = 0.65, to about 1; the curve is 0 at both ends.
float BRVEase::PunchIn(float t) { return std::sin(kPi * t) * t * 1.725f; }
float BRVEase::PunchHardIn(float t) { return std::sin(kPi * t * t) * t * 1.35f; }
float BRVEase::PowerOut(float t, float power) { return std::pow(1.0f - t, power); }

// With range 0.25, t = 0.125 gives 0.25 on the way up and t = 0.875 gives 0.75 on the way down. A
// range of 0 returns 1 for t in 0..1 without dividing.
float BRVEase::QuadCurve(float t, float range) {
    if (t < range) {
        const float r = t / range;
        return r * r;
    }
    if (t > 1.0f - range) return QuadOut((1.0f - t) / range);
    return 1.0f;
}

float BRVEase::Arc(float t) { return std::sin(kPi * t); }
// A fractional power of a negative number is NaN, so t must not exceed 1; t = 0.5 already gives
// about 0.91.
float BRVEase::QuickRampSlowOut(float t) { return 1.0f - std::pow(1.0f - t, 3.5f); }
