// A scene marker for a ray-painting brush: it does nothing when it starts or in any frame.
// Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class BRVRayBrush : public eng::Behaviour {
  public:
    BRVRayBrush() { setWantsUpdate(false); }
};
