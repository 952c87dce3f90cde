// The shape that comes back from the moon down the light beam: a copy for show only, wearing its best
// hat. When created it loads the hat of its holder (found among its children on first use) and shows it.
// Depends on: eng core, ZMHat.
#pragma once

#include <functional>

#include "eng/core.hpp"

class ZMHat;

class ZMMoonReturnShape : public eng::Behaviour {
  public:
    // The hat holder among its children, looked up once; nullptr when it has none.
    ZMHat* Hat();
    void Awake() override;

    // Puts the unlocked hat of the holder's colour on it, until the hat's own loader is in the game.
    static inline std::function<void(ZMHat&)> LoadHatHook;
    static void ResetStatics() { LoadHatHook = nullptr; }

  private:
    eng::Ref<ZMHat> _hat;
    bool hatChecked_ = false;
};
