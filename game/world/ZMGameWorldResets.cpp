/*
 * Passes the manager's resets on to the world's classes: coins, masks and rocks through static
 * calls, the sky through an instance that is found once and kept.
 */
#include "game/world/ZMGameWorldResets.hpp"

#include "eng/log.hpp"
#include "game/world/QXBackground.hpp"
#include "game/world/ZMCoinSpawner.hpp"
#include "game/world/ZMGodRocks.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "game/world/ZMMovingCollectable.hpp"

void ZMGameWorldResets::RemoveCoins() { ZMCoinSpawner::RemoveCoins(); }

void ZMGameWorldResets::ResetMaskManager() { ZMMaskManager::Reset(); }

void ZMGameWorldResets::ResetMaskCarrier() {
    ZMMovingCollectable::ResetMask();
    ZMMovingCollectable::RemoveAll();
}

void ZMGameWorldResets::ResetGodRocks() { ZMGodRocks::Reset(); }

QXBackground* ZMGameWorldResets::Background() {
    // The scene is searched only while the reference is empty. A failed search is repeated, with
    // its warning, on the next call, and both callers then do nothing.
    if (!background) background = eng::Ref<QXBackground>(eng::FindObjectOfType<QXGameBackground>());
    QXBackground* b = background.get();
    if (!b) eng::log::warning("ZMGameWorldResets: no in-game sky in the scene; its theme stays");
    return b;
}

void ZMGameWorldResets::SetBackgroundThemeWithIndex(int themeIndex) {
    if (QXBackground* b = Background()) b->SetThemeWithIndex(themeIndex);
}

void ZMGameWorldResets::ResetBackgroundTheme() {
    if (QXBackground* b = Background()) b->Reset();
}
