// What the game manager asks of the world above it when a game ends, restarts or is left: the coins,
// the mask manager, the mask carrier, the god rocks and the sky's colour theme. A world component
// (ZMGameWorldResets) implements it and the scene sets the manager's reference. Depends on: nothing.
#pragma once

class QXGameWorldResets {
  public:
    virtual ~QXGameWorldResets() = default;
    // Every coin of the scene's spawner goes (ZMCoinSpawner.RemoveCoins).
    virtual void RemoveCoins() = 0;
    // The mask manager starts over (ZMMaskManager.Reset).
    virtual void ResetMaskManager() = 0;
    // The mask carrier's counters reset and a carrier that is out goes back to its pool.
    virtual void ResetMaskCarrier() = 0;
    // The god rocks go back to their start (ZMGodRocks.Reset).
    virtual void ResetGodRocks() = 0;
    // The sky changes to the theme at that index over its 0.8 s colour change.
    virtual void SetBackgroundThemeWithIndex(int themeIndex) = 0;
    // Theme index 0, storm off, the current theme's colours at once.
    virtual void ResetBackgroundTheme() = 0;
};
