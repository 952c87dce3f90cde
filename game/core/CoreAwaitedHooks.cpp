#include "game/core/CoreAwaitedHooks.hpp"

#include "framework/AwaitedHooks.hpp"
#include "game/core/ZMTutorialManager.hpp"

void RegisterCoreAwaitedHooks() {
    AwaitedHooks::Register({"ZMTutorialManager::FireAvoidStageHook", "ZMTutorialFireAvoidStage",
                            [] { return ZMTutorialManager::FireAvoidStageHook != nullptr; }});
    AwaitedHooks::Register({"ZMTutorialManager::CoinCollectStageHook", "ZMTutorialCoinCollectStage",
                            [] { return ZMTutorialManager::CoinCollectStageHook != nullptr; }});
}
