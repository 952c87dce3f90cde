/*
 * Clears the static state of the world's classes in one call, by passing the request on to a reset
 * function of each.
 */
#include "game/world/WorldStatics.hpp"

#include "framework/TemplateManager.hpp"
#include "game/world/ZMCoinRushManager.hpp"
#include "game/world/ZMCoinRushSpawner.hpp"
#include "game/world/ZMCoinSpawner.hpp"
#include "game/world/ZMCollectable.hpp"
#include "game/world/ZMDeadPlayerSpawner.hpp"
#include "game/world/ZMEventManager.hpp"
#include "game/world/ZMHatUnlockManager.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "game/world/ZMSea.hpp"

// The list is kept by hand: a class that gains static state is reset here only once its own call
// is added.
void ResetWorldStatics() {
    TemplateManager::ResetMaskPools();
    ZMCoinRushManager::ResetStatics();
    ZMCoinRushSpawner::ResetStatics();
    ZMCollectable::ResetStatics();
    ZMDeadPlayerSpawner::ResetStatics();
    ZMMask::ResetStatics();
    ZMMaskManager::ResetStatics();
    ZMEventManager::ResetStatics();
    ZMHatUnlockManager::ResetStatics();
    ZMMovingCollectable::ResetStatics();
    ZMSea::ResetStatics();
}
