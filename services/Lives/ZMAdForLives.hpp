// The advert entry for lives: watching grants a full refill at once (no advert is shown).
// Depends on: ZMLifeManager.
#pragma once

#include "services/Lives/ZMLifeManager.hpp"

class ZMAdForLives {
  public:
    static void WatchAd() { OnAdWatched(); }

  private:
    static void OnAdWatched() { ZMLifeManager::GetLifeRefill(); }
};
