#include "render/PerlinNoise.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// 256 values shuffled once from a fixed seed, doubled so that lookups need no wrap.
const std::array<std::uint8_t, 512>& permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i)
            p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        std::uint32_t state = 0x2545F491u;
        for (int i = 255; i > 0; --i) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
            std::swap(p[static_cast<std::size_t>(i)], p[static_cast<std::size_t>(j)]);
        }
        std::array<std::uint8_t, 512> out{};
        for (int i = 0; i < 512; ++i)
            out[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i & 255)];
        return out;
    }();
    return table;
}

float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The dot product of (x, y) with one of eight gradients (the axes and the diagonals).
float grad(int hash, float x, float y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

namespace PerlinNoise {

float Sample(float x, float y) {
    if (!(std::fabs(x) < 1.0e9f && std::fabs(y) < 1.0e9f)) return 0.5f; // not a place on the plane
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
    const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
    const float xf = x - fx, yf = y - fy;
    const auto& p = permutation();
    const auto at = [&](int i) { return static_cast<int>(p[static_cast<std::size_t>(i)]); };
    const int aa = at(at(xi) + yi), ab = at(at(xi) + yi + 1);
    const int ba = at(at(xi + 1) + yi), bb = at(at(xi + 1) + yi + 1);
    const float u = fade(xf), v = fade(yf);
    const float n = lerp(lerp(grad(aa, xf, yf), grad(ba, xf - 1.0f, yf), u),
                         lerp(grad(ab, xf, yf - 1.0f), grad(bb, xf - 1.0f, yf - 1.0f), u), v);
    return (n + 1.0f) * 0.5f;
}

} // namespace PerlinNoise
