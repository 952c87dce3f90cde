// The highlight the fireball message puts over a lava hole (ZMLavaHoleHighlightEffect of the world,
// handed out by its pool): it grows in and shrinks away. Depends on: nothing.
#pragma once

class LavaHoleHighlight {
  public:
    virtual ~LavaHoleHighlight() = default;
    // Grows in over `duration` seconds.
    virtual void Show(float duration) = 0;
    // Shrinks away over `duration` seconds, then goes back to its pool.
    virtual void Hide(float duration) = 0;
};
