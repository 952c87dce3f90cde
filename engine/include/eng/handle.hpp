// Generation-checked handles for things the game can destroy (routines, voices, bodies, widgets).
// Depends on: nothing.
#pragma once

#include <cstdint>

namespace eng {

template <class Tag> struct Handle {
    std::uint32_t index = 0, gen = 0; // index 0 = none
    explicit operator bool() const { return index != 0; }
    bool operator==(const Handle&) const = default;
};

} // namespace eng
