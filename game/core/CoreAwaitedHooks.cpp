/*
 * Registers a named check that reads the tutorial hook when called, so a hook installed later
 * counts.
 */
#include "game/core/CoreAwaitedHooks.hpp"

#include "framework/AwaitedHooks.hpp"
#include "game/core/ZMTutorialManager.hpp"

void RegisterCoreAwaitedHooks() {
    AwaitedHooks::Register({"ZMTutorialManager::PlatformControlStageHook", "ZMTutorialPlatformControlStage",
                            [] { return ZMTutorialManager::PlatformControlStageHook != nullptr; }});
}
