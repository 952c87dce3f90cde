// The game's sound effects, synthesized once at start-up from tones, sweeps and noise with envelopes:
// one recognisable sound per event, rising note sequences for the perfect and god bounces, and the
// drum loop's clips (registered as "Sounds/KickDrum0009", "Sounds/KickDrum0018", "Sounds/SnareDrum0006").
// Depends on: eng audio/resources, ZMSoundManager.
#pragma once

#include <vector>

class ZMSound;

class GameSoundBank {
  public:
    // One entry per event, in event order (made on the first call, shared afterwards).
    static const std::vector<ZMSound>& Sounds();
    // Registers the drum clips as typed resources (once).
    static void RegisterDrumClips();
    // Notes in the perfect and god sequences.
    static constexpr int kSequenceLength = 8;
};
