// The one seedable random source of a run. Depends on: nothing.
// Ranges: value() is in [0, 1] with 1 included; an int range excludes its upper bound; a float range
// includes both ends. The same seed gives the same sequence on every machine.
#pragma once

#include <cstdint>

namespace eng::random {

void seed(std::uint64_t s);
std::uint64_t currentSeed();
// A unit value in [0, 1], 1 included.
float value();
// An integer in [lo, hi) (lo when hi <= lo).
int range(int lo, int hi);
// A float in [lo, hi].
float range(float lo, float hi);
// A raw 32-bit draw.
std::uint32_t next();

} // namespace eng::random
