// The game palette (each colour built on first read and kept) and the display colour of a match
// type. Depends on: BRVColor, QXMatchType.
#pragma once

#include <glm/glm.hpp>

#include "game/core/QXMatchType.hpp"

class ZMColor {
  public:
    static const glm::vec4& Orange();
    static const glm::vec4& Yellow();
    static const glm::vec4& Blue();
    static const glm::vec4& Red();
    static const glm::vec4& Green();
    // Transparent white (1, 1, 1, 0).
    static const glm::vec4& ClearWhite();
    static const glm::vec4& SkyLight();
};

// The tint code applies for a match type: Yellow, Red, then the palette's Blue for type 2 and its
// Green for type 3 (crossed on purpose), Orange for Fire, magenta for anything else.
glm::vec4 displayColorOf(QXMatchType type);
