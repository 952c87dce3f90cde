// A social component that may forbid showing its part of the hierarchy (see FBMono::CanBeMadeVisible).
// Depends on: nothing.
#pragma once

namespace BRV::FBook {

class IFBVisible {
  public:
    virtual ~IFBVisible() = default;
    // Whether this part may be shown now.
    virtual bool IsVisible() = 0;
};

} // namespace BRV::FBook
