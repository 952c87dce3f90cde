// The game's music, synthesized from tones and noise with envelopes: the main theme, the god-mode theme
// that plays layered on it, and the lava rumble of the game scene's background source. All three share
// one tempo and one length, so the god-mode theme started at the main theme's position keeps the beat;
// notes that ring past the end of the loop carry on at its start, so each clip loops without a seam.
// Rendering is deterministic (fixed notes, seeded noise). Depends on: eng audio.
#pragma once

#include <memory>
#include <vector>

#include "eng/audio.hpp"

class GameMusicTracks {
  public:
    enum class Track { Main, God, LavaAmbience };

    static constexpr int kSampleRate = 22050;
    static constexpr float kBeatsPerMinute = 120.0f;
    static constexpr int kBeats = 8; // two bars of four
    static constexpr float kSecondsPerBeat = 60.0f / kBeatsPerMinute;
    static constexpr float kSeconds = kSecondsPerBeat * kBeats;
    static constexpr int kSamples = static_cast<int>(kSeconds * kSampleRate);

    // The track's samples (-1..1, mono, kSamples long), rendered anew on every call.
    static std::vector<float> Render(Track track);
    // The track as a clip ("MainTheme", "GodTheme", "LavaAmbience"), rendered on the first call and
    // shared afterwards.
    static std::shared_ptr<eng::AudioClip> Clip(Track track);
    static const char* Name(Track track);
};
