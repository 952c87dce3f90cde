// The match type of every coloured thing of play: a colour, and the shape that wears it.
// Depends on: nothing.
#pragma once

#include <cstdint>

enum class QXMatchType : std::int32_t {
    Yellow = 0,
    Triangle = 0,
    Red = 1,
    Square = 1,
    Green = 2,
    Circle = 2,
    Blue = 3,
    Hexagon = 3,
    Fire = 4,
};

// The colour's name as logs and scripts write it ("Yellow" .. "Blue", "Fire"; "None" outside them).
inline const char* toString(QXMatchType t) {
    switch (t) {
    case QXMatchType::Yellow:
        return "Yellow";
    case QXMatchType::Red:
        return "Red";
    case QXMatchType::Green:
        return "Green";
    case QXMatchType::Blue:
        return "Blue";
    case QXMatchType::Fire:
        return "Fire";
    }
    return "None";
}
