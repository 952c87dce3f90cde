// The receiver of the ball's judged landings (the game manager). Depends on: QXMatchType.
#pragma once

#include "game/core/QXMatchType.hpp"

class IBounceShapeEventResponder {
  public:
    virtual ~IBounceShapeEventResponder() = default;
    // A correct landing was counted.
    virtual void OnBounce() = 0;
    // An ordinary shape landed on a wrong piece or over a gap.
    virtual void OnBounceMissed() = 0;
    // The landing after the game-over sequence began.
    virtual void OnGameOverBounce() = 0;
    // The next-shape rule picked a new current shape.
    virtual void OnShapeUpdated(QXMatchType type) = 0;
};
