// A marker for a modal under debugging: no fields and no behaviour. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class DisplayModalDebug : public eng::Behaviour {
  public:
    DisplayModalDebug() { setWantsUpdate(false); }
};
