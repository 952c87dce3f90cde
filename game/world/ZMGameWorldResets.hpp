// The world's side of the game manager's resets (QXGameWorldResets): the coins, the mask manager, the
// mask carrier, the god rocks and the in-game sky. One component in the game scene, set as the
// manager's worldResets. Depends on: the game core's QXGameWorldResets, the world's classes.
#pragma once

#include "eng/core.hpp"
#include "game/core/QXGameWorldResets.hpp"

class QXBackground;

class ZMGameWorldResets : public eng::Behaviour, public QXGameWorldResets {
  public:
    ZMGameWorldResets() { setWantsUpdate(false); }
    // The in-game sky; when unset, the scene's QXGameBackground.
    eng::Ref<QXBackground> background;

    void RemoveCoins() override;
    void ResetMaskManager() override;
    void ResetMaskCarrier() override;
    void ResetGodRocks() override;
    void SetBackgroundThemeWithIndex(int themeIndex) override;
    void ResetBackgroundTheme() override;

  private:
    QXBackground* Background();
};
