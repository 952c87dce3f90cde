// Something worn that shows and hides with its wearer (a hat, ZMHat of the world). Depends on: nothing.
#pragma once

class WornVisual {
  public:
    virtual ~WornVisual() = default;
    virtual void SetVisible(bool visible) = 0;
    // Keeps what is worn now and stops following the events that change it (a facade's copy, which
    // listens to nothing).
    virtual void StopListening() {}
};
