// An integer grid point. Depends on: glm, fmt.
#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>
#include <glm/glm.hpp>

// Holds a pair of whole-number coordinates, (0, 0) by default, compared by value. The vector
// conversions multiply both by the caller's scale, and the 3D one puts z at 0: (3, -2) at scale
// 0.5 gives (1.5, -1, 0).
struct BRVPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    BRVPoint() = default;
    BRVPoint(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}
    glm::vec2 ToVector2(float scale) const {
        return {static_cast<float>(x) * scale, static_cast<float>(y) * scale};
    }
    glm::vec3 ToVector3(float scale) const {
        return {static_cast<float>(x) * scale, static_cast<float>(y) * scale, 0.0f};
    }
    // "({0},{1})".
    std::string ToString() const { return fmt::format("({0},{1})", x, y); }
    bool operator==(const BRVPoint&) const = default;
};
