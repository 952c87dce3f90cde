// Automatic play: the autoplay component playing the platform unscored, and the developer's override
// under which it plays while the game scores as usual.
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMAutoPlay.hpp"

bool QXGameManager::IsAutoPlay() {
    QXGameManager* m = Current();
    if (!m || AutoPlayOverride) return false;
    ZMAutoPlay* a = m->autoPlay.get();
    return a && a->enabled();
}

void QXGameManager::ToggleAutoPlayOverride() {
    AutoPlayOverride = !AutoPlayOverride;
    QXGameManager* m = Current();
    ZMAutoPlay* a = m ? m->autoPlay.get() : nullptr;
    if (!a) return;
    if (AutoPlayOverride)
        a->Enable();
    else
        a->Disable();
}
