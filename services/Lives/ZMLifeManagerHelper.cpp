#include "services/Lives/ZMLifeManagerHelper.hpp"

#include "services/Lives/ZMLifeManager.hpp"

void ZMLifeManagerHelper::OnApplicationPause(bool paused) {
    if (paused)
        ZMLifeManager::Save();
    else
        ZMLifeManager::UpdateLifeCount();
}

void ZMLifeManagerHelper::OnApplicationQuit() { ZMLifeManager::Save(); }

void ZMLifeManagerHelper::OnDestroy() {
    // A duplicate that destroys itself in its creation steps is not the store's helper.
    if (ZMLifeManager::lifeManagerHelper.get() == this || !ZMLifeManager::lifeManagerHelper)
        ZMLifeManager::Save();
}
