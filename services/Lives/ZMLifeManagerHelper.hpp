// The life store's persistent helper, on the scene object "LifeManagerHelper": saves the store when the
// app goes to the background, quits or the helper is destroyed, and brings the count up to date when
// the app returns. Depends on: PersistentInstance, ZMLifeManager.
#pragma once

#include "framework/PersistentInstance.hpp"

class ZMLifeManagerHelper : public PersistentInstance<ZMLifeManagerHelper> {
  public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};
