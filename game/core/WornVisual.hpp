// Something worn that shows and hides with its wearer (a hat, ZMHat of the world). Depends on: nothing.
#pragma once

class WornVisual {
  public:
    virtual ~WornVisual() = default;
    virtual void SetVisible(bool visible) = 0;
};
