// Easing curves by name: the usual polynomial, sine, exponential, circular, bounce, back and elastic
// families, a spring, a circular angle lerp and a punch.
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "eng/log.hpp"
#include "eng/tween.hpp"

namespace eng::tween {
namespace {

// Maps a curve and a progress t to a value between, or for some curves beyond, a start and an end.
// evaluate is the entry point: it handles punch and clerp itself, since those need the end values,
// and scales the fraction from unit for the others. The functions keep no state and don't clamp t
// in general, so callers should pass 0 to 1. One name table serves both directions, from text to
// curve and back.
constexpr float kPi = 3.14159265f;

// Four pieces of one parabola, each shifted to its own low point. As 7.5625 is 2.75 squared, the
// first piece reaches 1 at t = 1 / 2.75; the next ones dip to 0.75, 0.9375 and 0.984375, and the
// last ends at 1.
float bounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) return t -= 1.5f / 2.75f, 7.5625f * t * t + 0.75f;
    if (t < 2.5f / 2.75f) return t -= 2.25f / 2.75f, 7.5625f * t * t + 0.9375f;
    return t -= 2.625f / 2.75f, 7.5625f * t * t + 0.984375f;
}

// A decaying sine around 1. s is a quarter period, so the sine starts at -1 and the curve at 0.
float elasticOut(float t) {
    // The ends are pinned because the decay leaves a small remainder at t = 1.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float p = 0.3f, s = p / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) + 1.0f;
}

// The mirror of elasticOut: the same value as 1 - elasticOut(1 - t).
float elasticIn(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float p = 0.3f, s = p / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p));
}

float elasticInOut(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float p = 0.3f * 1.5f, s = p / 4.0f;
    // Stretches t to -1..1, so that the growing half and the decaying half meet at 0.5 where t is
    // 0.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p);
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / p) * 0.5f + 1.0f;
}

// The fraction (0 at t = 0, 1 at t = 1) of each curve.
float unit(Ease e, float t) {
    // Sets how far the back curves overshoot; with s it is about 10 percent of the distance. The
    // in-out form uses the larger s2.
    constexpr float s = 1.70158f, s2 = s * 1.525f;
    switch (e) {
    // evaluate deals with clerp and punch before it calls unit, so their cases matter only for
    // completeness.
    case Ease::linear:
    case Ease::clerp:
    case Ease::punch:
        return t;
    case Ease::spring:
        // Both correction terms vanish at t = 1, which leaves 1. t must not exceed 1: pow of a
        // negative base with the exponent 2.2 is NaN.
        return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
               (1.0f + 1.2f * (1.0f - t));
    case Ease::easeInQuad:
        return t * t;
    case Ease::easeOutQuad:
        return -t * (t - 2.0f);
    case Ease::easeInOutQuad:
        return t < 0.5f ? 2 * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::easeInCubic:
        return t * t * t;
    case Ease::easeOutCubic:
        // t is a copy, so the comma expressions here and below can shift it to run from -1 to 0.
        return t -= 1, t * t * t + 1;
    case Ease::easeInOutCubic:
        // The factor makes the halves meet: 4 * 0.5 cubed is 0.5. The quartic and quintic forms
        // need 8 and 16 for the same reason.
        return t < 0.5f ? 4 * t * t * t : (t -= 1, 4 * t * t * t + 1);
    case Ease::easeInQuart:
        return t * t * t * t;
    case Ease::easeOutQuart:
        return t -= 1, 1 - t * t * t * t;
    case Ease::easeInOutQuart:
        return t < 0.5f ? 8 * t * t * t * t : (t -= 1, 1 - 8 * t * t * t * t);
    case Ease::easeInQuint:
        return t * t * t * t * t;
    case Ease::easeOutQuint:
        return t -= 1, t * t * t * t * t + 1;
    case Ease::easeInOutQuint:
        return t < 0.5f ? 16 * t * t * t * t * t : (t -= 1, 16 * t * t * t * t * t + 1);
    case Ease::easeInSine:
        return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::easeOutSine:
        return std::sin(t * kPi * 0.5f);
    case Ease::easeInOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::easeInExpo:
        // Pinned, as the formula gives 2 to the power -10 at t = 0 and not 0.
        return t <= 0 ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::easeOutExpo:
        return t >= 1 ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::easeInOutExpo:
        if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::easeInCirc:
        // max keeps rounding, or a t slightly out of range, from giving sqrt a negative number.
        return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::easeOutCirc:
        return t -= 1, std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::easeInOutCirc:
        return t < 0.5f ? 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4 * t * t)))
                        : (t = 2 * t - 2, 0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) + 1.0f));
    case Ease::easeInBounce:
        return 1.0f - bounceOut(1.0f - t);
    case Ease::easeOutBounce:
        return bounceOut(t);
    case Ease::easeInOutBounce:
        // Two half-size bounces joined at 0.5, the first one mirrored.
        return t < 0.5f ? (1.0f - bounceOut(1.0f - 2 * t)) * 0.5f : bounceOut(2 * t - 1) * 0.5f + 0.5f;
    case Ease::easeInBack:
        return t * t * ((s + 1) * t - s);
    case Ease::easeOutBack:
        return t -= 1, t * t * ((s + 1) * t + s) + 1;
    case Ease::easeInOutBack:
        return t < 0.5f ? (2 * t) * (2 * t) * ((s2 + 1) * 2 * t - s2) * 0.5f
                        : (t = 2 * t - 2, (t * t * ((s2 + 1) * t + s2) + 2) * 0.5f);
    case Ease::easeInElastic:
        return elasticIn(t);
    case Ease::easeOutElastic:
        return elasticOut(t);
    case Ease::easeInOutElastic:
        return elasticInOut(t);
    }
    return t;
}

// The spelling in name is what easeName returns; lookups compare a normalised form of it.
struct Named {
    const char* name;
    Ease ease;
};
// The size must equal the number of entries: with too few, the rest would hold null names, which
// easeFromName would pass to lower.
constexpr std::array<Named, 34> kNames = {{
    {"linear", Ease::linear},
    {"spring", Ease::spring},
    {"clerp", Ease::clerp},
    {"easeInQuad", Ease::easeInQuad},
    {"easeOutQuad", Ease::easeOutQuad},
    {"easeInOutQuad", Ease::easeInOutQuad},
    {"easeInCubic", Ease::easeInCubic},
    {"easeOutCubic", Ease::easeOutCubic},
    {"easeInOutCubic", Ease::easeInOutCubic},
    {"easeInQuart", Ease::easeInQuart},
    {"easeOutQuart", Ease::easeOutQuart},
    {"easeInOutQuart", Ease::easeInOutQuart},
    {"easeInQuint", Ease::easeInQuint},
    {"easeOutQuint", Ease::easeOutQuint},
    {"easeInOutQuint", Ease::easeInOutQuint},
    {"easeInSine", Ease::easeInSine},
    {"easeOutSine", Ease::easeOutSine},
    {"easeInOutSine", Ease::easeInOutSine},
    {"easeInExpo", Ease::easeInExpo},
    {"easeOutExpo", Ease::easeOutExpo},
    {"easeInOutExpo", Ease::easeInOutExpo},
    {"easeInCirc", Ease::easeInCirc},
    {"easeOutCirc", Ease::easeOutCirc},
    {"easeInOutCirc", Ease::easeInOutCirc},
    {"easeInBounce", Ease::easeInBounce},
    {"easeOutBounce", Ease::easeOutBounce},
    {"easeInOutBounce", Ease::easeInOutBounce},
    {"easeInBack", Ease::easeInBack},
    {"easeOutBack", Ease::easeOutBack},
    {"easeInOutBack", Ease::easeInOutBack},
    {"easeInElastic", Ease::easeInElastic},
    {"easeOutElastic", Ease::easeOutElastic},
    {"easeInOutElastic", Ease::easeInOutElastic},
    {"punch", Ease::punch},
}};

// Drops separators and case, so "Ease-Out_Back" and "easeOutBack" both become "easeoutback". The
// cast is needed because tolower is undefined for negative char values.
std::string lower(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '_' && c != ' ' && c != '-')
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

} // namespace

// Tries the table in order and takes the first match. An unknown or empty name gives a warning and
// linear, not a failure.
Ease easeFromName(std::string_view name) {
    const std::string want = lower(name);
    for (const auto& n : kNames) {
        const std::string canon = lower(n.name);
        if (canon == want) return n.ease;
        // "easeBackOut" and "outBack" name the same curve as "easeOutBack".
        if (canon.rfind("ease", 0) == 0) {
            const std::string body = canon.substr(4); // "outback"
            // "inout" must be tried before "in": "inoutback" also starts with "in", which would
            // give the family "outback".
            for (const char* dir : {"inout", "in", "out"}) {
                const std::string d = dir;
                if (body.rfind(d, 0) == 0) {
                    const std::string family = body.substr(d.size());
                    // For "outback" the family is "back", so "easebackout" and "outback" match;
                    // "backout" without the prefix does not.
                    if (want == "ease" + family + d || want == body) return n.ease;
                    break;
                }
            }
        }
    }
    log::warning("Tween: unknown ease type '" + std::string(name) + "', using linear");
    return Ease::linear;
}

const char* easeName(Ease e) {
    // A value missing from the table is reported as "linear".
    for (const auto& n : kNames)
        if (n.ease == e) return n.name;
    return "linear";
}

float evaluate(Ease e, float start, float end, float t) {
    if (e == Ease::punch) {
        // Punch gives an offset, not a position: it ignores start, swings around 0 and ends at 0.
        // At t = 0.075, a quarter of its period, it is about 0.59 * end.
        if (t <= 0.0f || t >= 1.0f) return 0.0f;
        return end * std::pow(2.0f, -10.0f * t) * std::sin(t * (2.0f * kPi) / 0.3f);
    }
    if (e == Ease::clerp) {
        // Takes the short way round in degrees: from 350 to 10 the difference -340 becomes 20, and
        // halfway the result is 360. The result isn't brought back into 0..360.
        float d = std::fmod(end - start, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d < -180.0f) d += 360.0f;
        return start + d * t;
    }
    // Back, elastic and spring fractions leave 0..1, so the result may pass start or end for a
    // while.
    return start + (end - start) * unit(e, t);
}

} // namespace eng::tween
