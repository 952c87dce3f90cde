// The edges of a lava hole beside a piece, its left and right faces, as the platform piece switches
// them (ZMLavaHole of the world). Depends on: the standard library.
#pragma once

#include <optional>

class LavaHoleSides {
  public:
    virtual ~LavaHoleSides() = default;
    // Shows or hides each face; a side given as none is left as it is.
    virtual void SetSidesVisible(std::optional<bool> left, std::optional<bool> right) = 0;
    // Both faces at once.
    virtual void SetVisible(bool visible) = 0;
};
