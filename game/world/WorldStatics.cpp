#include "game/world/WorldStatics.hpp"

#include "game/world/QXBackground.hpp"
#include "game/world/ZMCoinRushManager.hpp"
#include "game/world/ZMCoinRushSceneManager.hpp"
#include "game/world/ZMCoinRushSpawner.hpp"
#include "game/world/ZMCoinRushTransitionManager.hpp"
#include "game/world/ZMCoinSpawner.hpp"
#include "game/world/ZMCollectable.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "game/world/ZMMoonSceneManager.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "game/world/ZMSea.hpp"
#include "game/world/ZMTurboManager.hpp"

void ResetWorldStatics() {
    QXBackground::ResetStatics();
    ZMCoinRushManager::ResetStatics();
    ZMCoinRushSceneManager::ResetStatics();
    ZMCoinRushSpawner::ResetStatics();
    ZMCoinRushTransitionManager::ResetStatics();
    ZMCoinSpawner::ResetStatics();
    ZMCollectable::ResetStatics();
    ZMMask::ResetStatics();
    ZMMaskManager::ResetStatics();
    ZMMoonSceneManager::ResetStatics();
    ZMMovingCollectable::ResetStatics();
    ZMSea::ResetStatics();
    ZMTurboManager::ResetStatics();
}
