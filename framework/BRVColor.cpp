/*
 * Builds, mixes and converts colours in two forms: floats from 0 to 1 for construction and HSV,
 * bytes for arrays, hex text and blending. The methods are pure functions with no shared state,
 * apart from log output on bad input. The array interpolation rests on Lerp32, and ToColor32 and
 * ToColor are the bridge between the two forms.
 */
#include "framework/BRVColor.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "eng/log.hpp"

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The tolerance is the larger of a relative part (a millionth of the bigger value) and a fixed
// part of about 9.5e-7. The fixed part is what lets tiny values count as equal to 0, where the
// relative part shrinks to almost nothing.
bool approx(float a, float b) {
    // The engine's approximate equality of floats.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}
} // namespace

glm::vec4 BRVColor::Lerp(const glm::vec4& a, const glm::vec4& b, float t) {
    // As t is free, values beyond the ends are extrapolated before the clamp: 0.2 to 0.4 at t = 2
    // gives 0.6.
    const glm::vec4 c = a + (b - a) * t;
    return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
}

glm::vec4 BRVColor::Set(glm::vec4 c, std::optional<float> r, std::optional<float> g, std::optional<float> b,
                        std::optional<float> a) {
    if (r) c.r = *r;
    if (g) c.g = *g;
    if (b) c.b = *b;
    if (a) c.a = *a;
    return c;
}

glm::vec4 BRVColor::ColorWithIndex(int index) {
    // The remainder takes the sign of index: -1 gives -1 and lands in default, but -4 gives 0 and
    // is red like case 0.
    switch (index % 4) {
    case 0:
        return {1, 0, 0, 1};
    case 1:
        return {0, 0, 1, 1};
    case 2:
        return {1, 0.92156863f, 0.015686275f, 1};
    case 3:
        return {0, 1, 1, 1};
    default:
        return {1, 0, 1, 1};
    }
}

glm::vec4 BRVColor::ColorWithRGBDictionary(const std::map<std::string, std::any>& dict) {
    auto channel = [&](const char* key) -> float {
        auto it = dict.find(key);
        if (it == dict.end()) {
            eng::log::error(std::string("BRVColor.ColorWithRGBDictionary: no '") + key + "'");
            return 0.0f;
        }
        const std::any& v = it->second;
        // The pointer form of any_cast gives null on a mismatch instead of throwing, and it
        // matches exact types only, so each accepted number type needs its own line.
        if (auto* i = std::any_cast<int>(&v)) return static_cast<float>(*i) / 255.0f;
        if (auto* l = std::any_cast<long long>(&v)) return static_cast<float>(*l) / 255.0f;
        // Fractions are rounded to a whole byte value before dividing, so 127.6 counts as 128. RGB
        // with floats does not round.
        if (auto* d = std::any_cast<double>(&v)) return static_cast<float>(std::nearbyint(*d)) / 255.0f;
        if (auto* f = std::any_cast<float>(&v)) return std::nearbyint(*f) / 255.0f;
        eng::log::error(std::string("BRVColor.ColorWithRGBDictionary: '") + key + "' is not a number");
        return 0.0f;
    };
    return {channel("r"), channel("g"), channel("b"), 1.0f};
}

glm::vec4 BRVColor::RGB(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}
glm::vec4 BRVColor::RGB(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
glm::vec4 BRVColor::RGB(float r, float g, float b, float a) {
    // Alpha is on the 0 to 255 scale here as well: passing 1 gives about 0.004, not opaque.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::string BRVColor::ToHex(const BRVColor32& c, bool includeAlpha) {
    std::string s = fmt::format("{:02X}{:02X}{:02X}", c.r, c.g, c.b);
    if (includeAlpha) s += fmt::format("{:02X}", c.a);
    return s;
}

std::vector<BRVColor32> BRVColor::Color32Array(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() % 4 != 0)
        eng::log::warning(
            fmt::format("BRVColor.Color32Array: {} bytes is not a multiple of 4", bytes.size()));
    std::vector<BRVColor32> out;
    out.reserve(bytes.size() / 4);
    // Testing i + 3 keeps the last read inside the array: with 10 bytes, groups start at 0 and 4,
    // and the two left over are dropped.
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
        out.emplace_back(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]);
    return out;
}

BRVColor32 BRVColor::Lerp32(const BRVColor32& a, const BRVColor32& b, float t) {
    t = clamp01(t);
    auto ch = [t](std::uint8_t x, std::uint8_t y) {
        // y - x is computed as int, so falling channels work: 200 to 100 at 0.25 gives 175. The
        // cast cuts the fraction off, so 0 to 255 at 0.5 gives 127.
        return static_cast<std::uint8_t>(static_cast<float>(x) + static_cast<float>(y - x) * t);
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

std::vector<BRVColor32> BRVColor::Color32ArrayLerp(const std::vector<BRVColor32>& a,
                                                   const std::vector<BRVColor32>& b, float progress) {
    std::vector<BRVColor32> out(std::min(a.size(), b.size()));
    Color32ArrayLerp(a, b, progress, out);
    return out;
}

void BRVColor::Color32ArrayLerp(const std::vector<BRVColor32>& a, const std::vector<BRVColor32>& b,
                                float progress, std::vector<BRVColor32>& result) {
    // The result is never resized. Its own length limits the walk too, and elements past the
    // shortest of the three keep their old values.
    const std::size_t n = std::min({a.size(), b.size(), result.size()});
    for (std::size_t i = 0; i < n; ++i)
        result[i] = Lerp32(a[i], b[i], progress);
}

glm::vec4 BRVColor::ColorFromHSV(float h, float s, float v, float a) {
    // A grey has no hue, so h is ignored here. This also takes back the h of -1 that ColorToHSV
    // gives for greys.
    if (s == 0.0f) return {v, v, v, a};
    const float hp = h / 60.0f;
    const int sector = static_cast<int>(hp); // truncated towards zero
    // The position inside the 60-degree sector. With h = 30 and s = v = 1, hp is 0.5, sector 0 and
    // f 0.5, so p = 0, t = 0.5 and the colour is (1, 0.5, 0).
    const float f = hp - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0:
        return {v, t, p, a};
    case 1:
        return {q, v, p, a};
    case 2:
        return {p, v, t, a};
    case 3:
        return {p, q, v, a};
    case 4:
        return {t, p, v, a};
    default:
        return {v, p, q, a};
    }
}

void BRVColor::ColorToHSV(const glm::vec4& c, float& h, float& s, float& v) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    v = mx;
    // Keeps both divisions below away from zero: mx divides the saturation and mx - mn divides the
    // hue. v is already set, so a grey keeps its brightness.
    if (approx(mx, 0.0f) || approx(mn, mx)) {
        s = 0.0f;
        h = -1.0f;
        return;
    }
    s = (mx - mn) / mx;
    const float d = mx - mn;
    // Exact comparison works because mx is a copy of one of the channels. The offsets 0, 2 and 4
    // put the hue around red, green or blue, in units of 60 degrees.
    if (c.r == mx)
        h = (c.g - c.b) / d;
    else if (c.g == mx)
        h = 2.0f + (c.b - c.r) / d;
    else
        h = 4.0f + (c.r - c.g) / d;
    h *= 60.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -30 and becomes 330.
    if (h < 0.0f) h += 360.0f;
}

BRVColor32 BRVColor::Blend(const BRVColor32& background, const BRVColor32& foreground) {
    const float fa = static_cast<float>(foreground.a) / 255.0f;
    const float ba = static_cast<float>(background.a) / 255.0f;
    // The background shows only through what the foreground leaves open. Red at alpha 128 over
    // opaque blue has outA 1 and gives red 128, blue 127.
    const float outA = fa + ba * (1.0f - fa);
    auto ch = [&](std::uint8_t f, std::uint8_t b) -> std::uint8_t {
        // Both colours are fully transparent: this avoids dividing by zero and gives 0 in every
        // channel.
        if (outA <= 0.0f) return 0;
        const float v = (static_cast<float>(f) * fa + static_cast<float>(b) * ba * (1.0f - fa)) / outA;
        return static_cast<std::uint8_t>(std::clamp(std::nearbyint(v), 0.0f, 255.0f));
    };
    return {ch(foreground.r, background.r), ch(foreground.g, background.g), ch(foreground.b, background.b),
            static_cast<std::uint8_t>(std::clamp(std::nearbyint(outA * 255.0f), 0.0f, 255.0f))};
}

BRVColor32 BRVColor::ToColor32(const glm::vec4& c) {
    // Clamped before the cast, since converting a float outside the byte range is undefined.
    // Rounding makes a byte survive the trip through ToColor and back.
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::nearbyint(clamp01(v) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

glm::vec4 BRVColor::ToColor(const BRVColor32& c) {
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
            static_cast<float>(c.b) / 255.0f, static_cast<float>(c.a) / 255.0f};
}
