#include "framework/GameMusicTracks.hpp"

#include <algorithm>
#include <cmath>

namespace {

using eng::synth::Envelope;
using eng::synth::ToneDef;
using eng::synth::Wave;
using Track = GameMusicTracks::Track;

constexpr int kRate = GameMusicTracks::kSampleRate;
constexpr float kBeat = GameMusicTracks::kSecondsPerBeat;

// The frequency of a MIDI note (69 = A4 = 440 Hz).
float midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// Mixes a note into the loop at a beat, wrapping what rings past the end round to the start.
void place(std::vector<float>& loop, const ToneDef& def, float atBeat) {
    const std::vector<float> note = eng::synth::render(def, kRate);
    const auto n = loop.size();
    const auto at = static_cast<std::size_t>(std::lround(atBeat * kBeat * kRate)) % n;
    for (std::size_t i = 0; i < note.size(); ++i)
        loop[(at + i) % n] += note[i];
}

ToneDef note(Wave wave, float hz, float beats, float volume, Envelope env) {
    ToneDef d;
    d.wave = wave;
    d.frequency = hz;
    d.seconds = beats * kBeat;
    d.volume = volume;
    d.envelope = env;
    return d;
}

// Scales the loop so that its loudest sample sits at `peak`. The peaks of the three loops add up to about
// full scale, so the layered music stays clear of clipping under the effects.
void normalize(std::vector<float>& loop, float peak) {
    float top = 0.0f;
    for (float v : loop)
        top = std::max(top, std::fabs(v));
    if (top <= 0.0f) return;
    for (float& v : loop)
        v *= peak / top;
}

// Two bars in A minor: Am, F, C, G, two beats each (roots in the second octave).
constexpr int kRoots[4] = {45, 41, 48, 43};
constexpr int kThirds[4] = {3, 4, 4, 4};

void kick(std::vector<float>& loop, float beat) {
    ToneDef d = note(Wave::Sine, 150.0f, 0.36f, 0.9f, {0.002f, 0.1f, 0.25f, 0.06f});
    d.endFrequency = 42.0f;
    place(loop, d, beat);
}

void noiseHit(std::vector<float>& loop, float beat, float beats, float volume, std::uint32_t seed) {
    ToneDef d = note(Wave::Noise, 1.0f, beats, volume, {0.001f, 0.03f, 0.15f, beats * kBeat * 0.5f});
    d.seed = seed;
    place(loop, d, beat);
}

std::vector<float> mainTheme() {
    std::vector<float> loop(static_cast<std::size_t>(GameMusicTracks::kSamples), 0.0f);
    for (int b = 0; b < GameMusicTracks::kBeats; ++b) {
        kick(loop, static_cast<float>(b));
        noiseHit(loop, static_cast<float>(b) + 0.5f, 0.1f, 0.16f, 1000u + static_cast<std::uint32_t>(b));
    }
    // The bass: eighths on the chord's root, its octave on the third eighth of each pair of beats.
    for (int e = 0; e < GameMusicTracks::kBeats * 2; ++e) {
        const int root = kRoots[e / 4];
        const int n = (e % 4 == 2) ? root + 12 : root;
        place(loop, note(Wave::Triangle, midi(n), 0.45f, 0.55f, {0.005f, 0.08f, 0.6f, 0.05f}),
              static_cast<float>(e) * 0.5f);
    }
    // The tune: one note a beat, over the chords.
    constexpr int kTune[GameMusicTracks::kBeats] = {76, 72, 69, 72, 67, 76, 74, 71};
    for (int b = 0; b < GameMusicTracks::kBeats; ++b) {
        ToneDef d = note(Wave::Square, midi(kTune[b]), 0.9f, 0.14f, {0.01f, 0.12f, 0.5f, 0.12f});
        d.vibratoHz = 5.0f;
        d.vibratoDepth = 0.006f;
        place(loop, d, static_cast<float>(b));
    }
    normalize(loop, 0.5f);
    return loop;
}

std::vector<float> godTheme() {
    std::vector<float> loop(static_cast<std::size_t>(GameMusicTracks::kSamples), 0.0f);
    // A bright arpeggio in sixteenths through each chord, two octaves up.
    for (int s = 0; s < GameMusicTracks::kBeats * 4; ++s) {
        const int chord = s / 8;
        const int steps[4] = {0, kThirds[chord], 7, 12};
        const int n = kRoots[chord] + 24 + steps[s % 4];
        place(loop, note(Wave::Saw, midi(n), 0.22f, 0.16f, {0.003f, 0.04f, 0.3f, 0.02f}),
              static_cast<float>(s) * 0.25f);
    }
    // The clap on the back beats, and a shimmering fifth held over each chord.
    for (int b = 1; b < GameMusicTracks::kBeats; b += 2)
        noiseHit(loop, static_cast<float>(b), 0.3f, 0.45f, 2000u + static_cast<std::uint32_t>(b));
    for (int c = 0; c < 4; ++c) {
        for (int interval : {12, 19}) {
            ToneDef d =
                note(Wave::Sine, midi(kRoots[c] + 24 + interval), 1.95f, 0.12f, {0.15f, 0.3f, 0.7f, 0.4f});
            d.vibratoHz = 6.0f;
            d.vibratoDepth = 0.004f;
            place(loop, d, static_cast<float>(c) * 2.0f);
        }
    }
    normalize(loop, 0.4f);
    return loop;
}

// Low noise, smoothed twice, swelling twice a loop; the smoothing runs round the loop twice so that
// its end flows into its start.
std::vector<float> lavaAmbience() {
    const auto n = static_cast<std::size_t>(GameMusicTracks::kSamples);
    ToneDef d = note(Wave::Noise, 1.0f, static_cast<float>(GameMusicTracks::kBeats), 1.0f, {0, 0, 1, 0});
    d.seed = 77u;
    const std::vector<float> noise = eng::synth::render(d, kRate);
    std::vector<float> loop(n, 0.0f);
    float a = 0.0f, b = 0.0f;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            a += 0.02f * (noise[i] - a);
            b += 0.02f * (a - b);
            if (pass == 1) loop[i] = b;
        }
    }
    constexpr float kTwoPi = 6.2831853f;
    for (std::size_t i = 0; i < n; ++i)
        loop[i] *= 0.75f + 0.25f * std::cos(kTwoPi * 2.0f * static_cast<float>(i) / static_cast<float>(n));
    normalize(loop, 0.25f);
    return loop;
}

} // namespace

const char* GameMusicTracks::Name(Track track) {
    switch (track) {
    case Track::Main:
        return "MainTheme";
    case Track::God:
        return "GodTheme";
    case Track::LavaAmbience:
        return "LavaAmbience";
    }
    return "";
}

std::vector<float> GameMusicTracks::Render(Track track) {
    switch (track) {
    case Track::Main:
        return mainTheme();
    case Track::God:
        return godTheme();
    case Track::LavaAmbience:
        return lavaAmbience();
    }
    return {};
}

std::shared_ptr<eng::AudioClip> GameMusicTracks::Clip(Track track) {
    static std::shared_ptr<eng::AudioClip> clips[3];
    auto& c = clips[static_cast<int>(track)];
    if (!c) c = eng::synth::makeClip(Name(track), Render(track), kSampleRate);
    return c;
}
