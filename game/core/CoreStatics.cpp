#include "game/core/CoreStatics.hpp"

#include "game/core/CoreServices.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMGameStateManager.hpp"
#include "game/core/ZMTutorialManager.hpp"

void ResetCoreStatics() {
    CoreServices::ResetStatics();
    QXGameManager::ResetStatics();
    ZMGameStateManager::ResetStatics();
    ZMTutorialManager::ResetStatics();
}
