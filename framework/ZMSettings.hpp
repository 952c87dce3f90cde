// The game's stored settings. Each getter creates a missing key with its default; each setter writes
// and saves at once. Properties are read as `ZMSettings::SoundEffects()` and written as
// `ZMSettings::SoundEffects(false)`. Depends on: BRVBasicData, the analytics manager.
#pragma once

#include "eng/core.hpp"

class ZMSettings : public eng::Behaviour {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { DisplayNotificationSettingsModalOnGameComplete = false; }

    static bool SoundEffects();
    static void SoundEffects(bool value);
    // Setting it to a new value logs the analytics event "MusicToggle".
    static bool BackgroundMusic();
    static void BackgroundMusic(bool value);
    static bool FirstPlay();
    static void FirstPlay(bool value);
    // Always true; the setter still stores and saves.
    static bool GameCenter();
    static void GameCenter(bool value);
    // The normal (never turbo) high score.
    static int HighScore();
    static void HighScore(int value);
    static bool ConnectedWithFacebookForFreeLife();
    static void ConnectedWithFacebookForFreeLife(bool value);

    // Not stored.
    static inline bool DisplayNotificationSettingsModalOnGameComplete = false;

    // Music, sound effects and first play back to true, the normal high score to 0.
    static void Reset();
    // For binding the reset to a button.
    void Instance_Reset() { Reset(); }
    const eng::MessageTable& messageTable() const override;
};
