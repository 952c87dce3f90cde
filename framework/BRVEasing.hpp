// The easing kinds of the framework's timed animations. Depends on: nothing.
#pragma once

#include <cstdint>

enum class BRVEasing : std::int32_t {
    None = 0,
    Linear = 1,
    QuadIn = 2,
    QuadOut = 3,
    QuadInOut = 4,
    BackIn = 5,
    BackOut = 6,
    ElasticIn = 7,
    ElasticOut = 8,
    ElasticBounceIn = 9,
    ElasticBounceOut = 10,
};
