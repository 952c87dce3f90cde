#include "game/world/WorldAwaitedHooks.hpp"

#include "framework/AwaitedHooks.hpp"
#include "game/world/ZMCoinRushSpawner.hpp"
#include "game/world/ZMCoinRushTransitionManager.hpp"
#include "game/world/ZMCoinSpawner.hpp"
#include "game/world/ZMCollectable.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "game/world/ZMMoonSceneManager.hpp"
#include "game/world/ZMMovingCollectable.hpp"

void RegisterWorldAwaitedHooks() {
    AwaitedHooks::Register({"ZMCoinRushSpawner::CompletedCoinRushCountHook",
                            "QXGameManager.CompletedCoinRushCount",
                            [] { return bool(ZMCoinRushSpawner::CompletedCoinRushCountHook); }});
    AwaitedHooks::Register({"ZMCoinRushTransitionManager::HideOverlayScreenHook", "ZMGameUIOverlayScreen",
                            [] { return bool(ZMCoinRushTransitionManager::HideOverlayScreenHook); }});
    AwaitedHooks::Register({"ZMCoinSpawner::OnTiltCoinFormationSpawnedHook",
                            "QXGameManager.OnTiltCoinFormationSpawned",
                            [] { return bool(ZMCoinSpawner::OnTiltCoinFormationSpawnedHook); }});
    AwaitedHooks::Register({"ZMCoinSpawner::OnCoinDespawnHook", "QXGameManager.OnCoinDespawn",
                            [] { return bool(ZMCoinSpawner::OnCoinDespawnHook); }});
    AwaitedHooks::Register({"ZMCollectable::CollectCoinHook", "QXGameManager.CollectCoin",
                            [] { return bool(ZMCollectable::CollectCoinHook); }});
    AwaitedHooks::Register({"ZMCollectable::CollectRushCoinHook", "QXGameManager.CollectRushCoin",
                            [] { return bool(ZMCollectable::CollectRushCoinHook); }});
    AwaitedHooks::Register({"ZMCollectable::OnCoinBurnHook", "QXGameManager.OnCoinBurn",
                            [] { return bool(ZMCollectable::OnCoinBurnHook); }});
    AwaitedHooks::Register({"ZMMask::OnMaskCollectedHook", "QXGameManager.OnMaskCollected",
                            [] { return bool(ZMMask::OnMaskCollectedHook); }});
    AwaitedHooks::Register({"ZMMask::OnMaskUseCompleteHook", "QXGameManager.OnMaskUseComplete",
                            [] { return bool(ZMMask::OnMaskUseCompleteHook); }});
    AwaitedHooks::Register({"ZMMaskManager::summonMask", "QXGameManager.SummonMask",
                            [] { return bool(ZMMaskManager::summonMask); }});
    AwaitedHooks::Register({"ZMMoonSceneManager::BestUnlockedHatHook", "ZMHatUnlockManager",
                            [] { return bool(ZMMoonSceneManager::BestUnlockedHatHook); }});
    AwaitedHooks::Register({"ZMMovingCollectable::OnMaskSpawnHook", "QXGameManager.OnMaskSpawn",
                            [] { return bool(ZMMovingCollectable::OnMaskSpawnHook); }});
}
