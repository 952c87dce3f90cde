#include "game/world/WorldAwaitedHooks.hpp"

#include "framework/AwaitedHooks.hpp"
#include "game/world/ZMCoinRushSpawner.hpp"
#include "game/world/ZMCoinRushTransitionManager.hpp"
#include "game/world/ZMCoinSpawner.hpp"
#include "game/world/ZMCollectable.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "game/world/ZMMoonReturnShape.hpp"
#include "game/world/ZMMoonSceneManager.hpp"
#include "game/world/ZMMovingCollectable.hpp"

void RegisterWorldAwaitedHooks() {
    AwaitedHooks::Register({"ZMMoonSceneManager::BestUnlockedHatHook", "ZMHatUnlockManager",
                            [] { return bool(ZMMoonSceneManager::BestUnlockedHatHook); }});
    AwaitedHooks::Register({"ZMMoonReturnShape::LoadHatHook", "ZMHat.LoadHat",
                            [] { return bool(ZMMoonReturnShape::LoadHatHook); }});
}
