// The publisher's settings asset "FernhubSettings": the audio mixer that carries the game's music and
// sound effects and the names of its two exposed attenuation parameters, plus the publisher's flags and
// splash sprites. Depends on: eng audio, render, resources.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "eng/render.hpp"

// The mixer the settings name: the engine's mixer, reached through its exposed parameters (decibels).
class FernhubMixer {
  public:
    // Sets an exposed parameter in decibels; false when the mixer does not expose it.
    bool SetFloat(std::string_view name, float decibels) const;
    bool GetFloat(std::string_view name, float& decibels) const;
};

class FernhubSettings {
  public:
    bool Enabled = true;
    bool DisableOptimization = false;
    std::shared_ptr<FernhubMixer> mixer;
    std::string mixerMusicAttn = "GameMusicAttn";
    std::string mixerSoundFxAttn = "GameSoundFxAttn";
    std::shared_ptr<eng::render::Sprite> splashBackground, splashLogo;

    // The asset registered under "FernhubSettings", looked up anew on each call (none when missing).
    static std::shared_ptr<FernhubSettings> Get();
    // Does nothing.
    static void Verify() {}

    // The game's settings: the engine's mixer with "GameMusicAttn" on the music group and
    // "GameSoundFxAttn" on the effects group, registered under "FernhubSettings". Start-up calls it once
    // before the first scene.
    static void RegisterGameSettings();
};
