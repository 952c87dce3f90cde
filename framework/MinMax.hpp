// A range to draw random floats from, both ends included. Depends on: eng random.
#pragma once

#include "eng/random.hpp"

class MinMax {
  public:
    float min = 0.0f;
    float max = 1.0f;
    MinMax() = default;
    MinMax(float newMin, float newMax) : min(newMin), max(newMax) {}
    float RandomValue() const { return eng::random::range(min, max); }
};
