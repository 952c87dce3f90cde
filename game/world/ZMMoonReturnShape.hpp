// The shape that comes back from the moon down the light beam: a copy for show only, wearing its best
// hat. When created it loads the hat of its holder (found among its children on first use) and shows it.
// Depends on: eng core, ZMHat.
#pragma once

#include "eng/core.hpp"

class ZMHat;

class ZMMoonReturnShape : public eng::Behaviour {
  public:
    // The hat holder among its children, looked up once; nullptr when it has none.
    ZMHat* Hat();
    // The holder puts on the best unlocked hat of its colour, and the hat is shown: at the start, once the
    // holder has woken (it puts its hat on hidden).
    void Start() override;

  private:
    eng::Ref<ZMHat> _hat;
    bool hatChecked_ = false;
};
