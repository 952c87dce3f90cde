/*
 * Synthesizes the game's sound effects in code instead of loading recordings. Tone definitions are
 * rendered to samples, mixed into a clip, and wrapped in a ZMSound tagged with its event; an event
 * holds either one clip or a rising sequence of them. The whole table is built on the first
 * request and shared from then on. The drum clips take a separate path: they are registered as
 * resources under fixed paths and do not appear in the table.
 */
#include "framework/GameSoundBank.hpp"

#include <cmath>
#include <string>

#include "eng/audio.hpp"
#include "eng/resources.hpp"
#include "framework/ZMSoundManager.hpp"

namespace {

using eng::synth::Envelope;
using eng::synth::ToneDef;
using eng::synth::Wave;
// Rendering, mixing and clip creation must all use this one rate; a clip labelled with a different
// rate would play at the wrong speed and pitch.
constexpr int kRate = 22050;

// Copies its arguments unchanged, a negative endF included. Vibrato and seed keep their ToneDef
// defaults, so a caller that wants vibrato sets it on the returned value before rendering.
ToneDef def(Wave w, float f, float endF, float secs, float vol, Envelope env = {}) {
    ToneDef d;
    d.wave = w;
    d.frequency = f;
    d.endFrequency = endF;
    d.seconds = secs;
    d.volume = vol;
    d.envelope = env;
    return d;
}

std::vector<float> samplesOf(const ToneDef& d) { return eng::synth::render(d, kRate); }

// Several parts mixed at their start times.
std::shared_ptr<eng::AudioClip> layered(const std::string& name,
                                        const std::vector<std::pair<ToneDef, float>>& parts) {
    std::vector<float> mix;
    for (const auto& [d, at] : parts)
        eng::synth::mixInto(mix, samplesOf(d), at, kRate);
    return eng::synth::makeClip(name, mix, kRate);
}

// Uses the same mixing path as layered sounds, with one part starting at zero.
std::shared_ptr<eng::AudioClip> single(const std::string& name, const ToneDef& d) {
    return layered(name, {{d, 0.0f}});
}

// The frequency of a note `semitones` above 440 Hz.
float note(float semitones) { return 440.0f * std::pow(2.0f, semitones / 12.0f); }

const Envelope kPluck{0.002f, 0.06f, 0.3f, 0.08f};
const Envelope kSoft{0.01f, 0.08f, 0.6f, 0.15f};
const Envelope kClick{0.001f, 0.01f, 0.0f, 0.02f};

ZMSound entry(ZMSoundEvent e, std::shared_ptr<eng::AudioClip> clip) {
    ZMSound s;
    s.name = e;
    s.sound = std::move(clip);
    return s;
}

// Builds one clip per step of a major scale, given as semitones above the base. With base 3, step
// 0 is 440 * 2^(3/12), about 523 Hz, and step 7 is an octave higher, about 1047 Hz. Bounce_God
// uses base 15, so it starts on the note where that octave of Bounce_Perfect ends.
ZMSound sequence(ZMSoundEvent e, Wave w, float baseSemitone, float vibrato) {
    // Keep the values in step with kSequenceLength: a larger constant would fill the extra steps
    // with 0 and repeat the base note, and one below eight would not compile.
    static const float scale[GameSoundBank::kSequenceLength] = {0, 2, 4, 5, 7, 9, 11, 12};
    ZMSound s;
    s.name = e;
    for (int i = 0; i < GameSoundBank::kSequenceLength; ++i) {
        ToneDef d = def(w, note(baseSemitone + scale[i]), -1.0f, 0.22f, 0.6f, kPluck);
        d.vibratoHz = vibrato;
        // A zero rate also gets zero depth, so Bounce_Perfect has no vibrato while Bounce_God gets
        // 7 Hz at 0.02.
        d.vibratoDepth = vibrato > 0 ? 0.02f : 0.0f;
        // Adding 12 semitones doubles the frequency. This quieter sine enters 0.02 s late and, at
        // 0.18 s, still finishes before the 0.22 s main note.
        ToneDef octave = def(Wave::Sine, note(baseSemitone + scale[i] + 12), -1.0f, 0.18f, 0.25f, kPluck);
        s.sounds.push_back(
            layered(std::string(toString(e)) + "_" + std::to_string(i), {{d, 0.0f}, {octave, 0.02f}}));
    }
    // Only the sounds list is filled; the single sound member that entry() sets keeps its default
    // here.
    return s;
}

// Each push_back renders its samples at once, so the cost of the full table falls on whoever calls
// Sounds() first.
std::vector<ZMSound> build() {
    using E = ZMSoundEvent;
    std::vector<ZMSound> v;
    v.push_back(entry(E::Monster_Jump_Near_Miss,
                      single("NearMiss", def(Wave::Triangle, 520, 300, 0.16f, 0.7f, kPluck))));
    v.push_back(
        entry(E::Platform_Lose_Piece, single("LosePiece", def(Wave::Saw, 300, 70, 0.5f, 0.6f, kSoft))));
    v.push_back(
        entry(E::Platform_Enter, single("PlatformEnter", def(Wave::Sine, 200, 640, 0.4f, 0.7f, kSoft))));
    // The pair falls from 660 to 440 Hz and the unpause sound plays it in reverse. The second tone
    // starts at 0.1 s, just as the first one's length runs out.
    v.push_back(
        entry(E::Game_Paused, layered("Paused", {{def(Wave::Square, 660, -1, 0.1f, 0.4f, kPluck), 0.0f},
                                                 {def(Wave::Square, 440, -1, 0.14f, 0.4f, kPluck), 0.1f}})));
    v.push_back(entry(E::Game_Unpaused,
                      layered("Unpaused", {{def(Wave::Square, 440, -1, 0.1f, 0.4f, kPluck), 0.0f},
                                           {def(Wave::Square, 660, -1, 0.14f, 0.4f, kPluck), 0.1f}})));
    ToneDef noise = def(Wave::Noise, 0, -1, 0.9f, 0.35f, {0.005f, 0.3f, 0.2f, 0.4f});
    v.push_back(entry(E::Death,
                      layered("Death", {{def(Wave::Saw, 220, 40, 1.0f, 0.6f, kSoft), 0.0f}, {noise, 0.0f}})));
    ToneDef gem = def(Wave::Sine, 1320, 1760, 0.3f, 0.6f, kPluck);
    gem.vibratoHz = 18.0f;
    gem.vibratoDepth = 0.03f;
    // The vibrato has to be set before this call, because single() renders the samples immediately
    // and later changes to gem would not be heard.
    v.push_back(entry(E::HeartGem, single("HeartGem", gem)));
    v.push_back(entry(E::Bounce, single("Bounce", def(Wave::Sine, 180, 330, 0.12f, 0.8f, kPluck))));
    v.push_back(sequence(E::Bounce_Perfect, Wave::Triangle, 3.0f, 0.0f));
    v.push_back(sequence(E::Bounce_God, Wave::Square, 15.0f, 7.0f));
    v.push_back(
        entry(E::Coin, layered("Coin", {{def(Wave::Square, 988, -1, 0.07f, 0.35f, kPluck), 0.0f},
                                        {def(Wave::Square, 1319, -1, 0.16f, 0.35f, kPluck), 0.07f}})));
    v.push_back(
        entry(E::Coin_Burn, layered("CoinBurn", {{def(Wave::Noise, 0, -1, 0.3f, 0.4f, kSoft), 0.0f},
                                                 {def(Wave::Sine, 160, 90, 0.3f, 0.4f, kSoft), 0.0f}})));
    v.push_back(entry(E::Lose_GodMode, single("LoseGod", def(Wave::Square, 880, 220, 0.4f, 0.4f, kSoft))));
    v.push_back(entry(E::Lose_Platform,
                      layered("LosePlatform", {{def(Wave::Noise, 0, -1, 0.7f, 0.35f, kSoft), 0.0f},
                                               {def(Wave::Sine, 120, 45, 0.7f, 0.7f, kSoft), 0.0f}})));
    v.push_back(entry(E::Platform_Turn, single("Turn", def(Wave::Noise, 0, -1, 0.03f, 0.3f, kClick))));
    // The four light-up tones step down from blue to red: 7, 4, 0 and -5 semitones from 440 Hz
    // give about 659, 554, 440 and 330 Hz.
    v.push_back(entry(E::Platform_LightUp_Blue,
                      single("LightBlue", def(Wave::Sine, note(7), -1, 0.25f, 0.5f, kSoft))));
    v.push_back(entry(E::Platform_LightUp_Green,
                      single("LightGreen", def(Wave::Sine, note(4), -1, 0.25f, 0.5f, kSoft))));
    v.push_back(entry(E::Platform_LightUp_Yellow,
                      single("LightYellow", def(Wave::Sine, note(0), -1, 0.25f, 0.5f, kSoft))));
    v.push_back(entry(E::Platform_LightUp_Red,
                      single("LightRed", def(Wave::Sine, note(-5), -1, 0.25f, 0.5f, kSoft))));
    v.push_back(
        entry(E::Platform_LockInCentre, single("LockIn", def(Wave::Triangle, 520, -1, 0.08f, 0.6f, kClick))));
    v.push_back(entry(E::Platform_Stop, single("Stop", def(Wave::Triangle, 400, 200, 0.1f, 0.6f, kPluck))));
    ToneDef mask = def(Wave::Saw, 300, 1200, 0.6f, 0.45f, kSoft);
    mask.vibratoHz = 9.0f;
    mask.vibratoDepth = 0.04f;
    v.push_back(entry(E::MaskCollect, single("MaskCollect", mask)));
    v.push_back(entry(E::Fireball,
                      single("Fireball", def(Wave::Noise, 0, -1, 0.5f, 0.4f, {0.1f, 0.2f, 0.5f, 0.2f}))));
    v.push_back(entry(E::Menu_Button, single("Button", def(Wave::Square, 880, -1, 0.05f, 0.35f, kClick))));
    v.push_back(
        entry(E::Menu_Eruption,
              layered("Eruption", {{def(Wave::Noise, 0, -1, 1.2f, 0.45f, {0.05f, 0.4f, 0.4f, 0.6f}), 0.0f},
                                   {def(Wave::Sine, 70, 40, 1.2f, 0.6f, kSoft), 0.0f}})));
    v.push_back(
        entry(E::CoinRushAndMoon, single("CoinRushAndMoon", def(Wave::Sine, 200, 1600, 1.0f, 0.6f, kSoft))));
    v.push_back(entry(E::CoinRushCollect, single("RushCoin", def(Wave::Sine, 1568, -1, 0.1f, 0.5f, kPluck))));
    return v;
}

} // namespace

// Callers share one vector that is never changed or freed, so references into it stay valid until
// the program exits.
const std::vector<ZMSound>& GameSoundBank::Sounds() {
    // Kept for the whole run (never torn down after the audio device).
    static const std::vector<ZMSound>* sounds = new std::vector<ZMSound>(build());
    return *sounds;
}

void GameSoundBank::RegisterDrumClips() {
    static bool done = false;
    // The flag alone is not enough: if the registered assets have been dropped since, the lookup
    // finds nothing and the clips are registered again. Only this first path is probed, on behalf
    // of all three, so they must be registered together.
    if (done && eng::resources::load<eng::AudioClip>("Sounds/KickDrum0009")) return;
    done = true;
    eng::resources::registerAsset("Sounds/KickDrum0009",
                                  single("KickDrum0009", def(Wave::Sine, 150, 50, 0.2f, 0.9f, kPluck)));
    eng::resources::registerAsset("Sounds/KickDrum0018",
                                  single("KickDrum0018", def(Wave::Sine, 120, 40, 0.25f, 0.9f, kPluck)));
    eng::resources::registerAsset("Sounds/SnareDrum0006",
                                  single("SnareDrum0006", def(Wave::Noise, 0, -1, 0.15f, 0.6f, kPluck)));
}
