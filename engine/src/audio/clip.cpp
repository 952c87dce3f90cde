// Audio clips and the synthesizer that makes the game's sounds in memory.
#include <algorithm>
#include <cmath>

#include "audio/audio_internal.hpp"
#include "eng/log.hpp"

namespace eng {

// Sounds are computed as float samples, then turned into 16-bit clips that the device plays.
// render() combines an envelope and a waveform sample by sample, mixInto() layers such buffers,
// and makeClip() converts the result; tone() runs the first and last in one call. A clip's id ties
// it to the device's voices and buffers until its destructor releases them.
AudioClip::AudioClip(std::string n, std::vector<std::int16_t> samples, int frequency, int channels)
    : name(std::move(n)), data_(std::move(samples)), frequency_(std::max(1, frequency)),
      channels_(std::clamp(channels, 1, 2)), id_(audio::nextClipId()) {
    // Two channels need whole pairs: five samples become four. With one channel the remainder is
    // zero.
    if (data_.size() % static_cast<std::size_t>(channels_) != 0) {
        log::warning("AudioClip '" + name + "': odd sample count for stereo; the last sample is dropped");
        data_.pop_back();
    }
}

// The device must let go of voices and buffers under this id, as the id is not handed out again.
AudioClip::~AudioClip() { audio::device().releaseClip(id_); }

namespace synth {
namespace {

constexpr float kTwoPi = 6.2831853f;

float envelopeAt(const Envelope& e, float t, float total) {
    float v = e.sustain;
    if (t < e.attack)
        v = e.attack > 0 ? t / e.attack : 1.0f;
    else if (t < e.attack + e.decay)
        v = 1.0f - (1.0f - e.sustain) * ((t - e.attack) / std::max(e.decay, 1e-6f));
    const float releaseAt = total - e.release;
    // Release scales whatever level the earlier stages gave, so short tones fade out too. With a
    // total of 1.0 and a release of 0.2, the factor at 0.9 is 0.5.
    if (e.release > 0 && t > releaseAt) v *= std::max(0.0f, (total - t) / e.release);
    return std::clamp(v, 0.0f, 1.0f);
}

float waveAt(Wave w, float phase, std::uint32_t& noise) {
    // Phase counts whole cycles, so only its fraction matters: 3.25 gives 0.25, the peak of the
    // sine.
    const float p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine:
        return std::sin(kTwoPi * p);
    case Wave::Square:
        return p < 0.5f ? 1.0f : -1.0f;
    case Wave::Triangle:
        return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    case Wave::Saw:
        return 2.0f * p - 1.0f;
    case Wave::Noise:
        // The xorshift state is the caller's, so it runs on from sample to sample; phase plays no
        // part.
        noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
        // The top 24 bits, 0 to 16777215, map onto -1 to 1.
        return static_cast<float>(noise >> 8) / 8388607.5f - 1.0f;
    }
    return 0.0f;
}

} // namespace

std::vector<float> render(const ToneDef& def, int frequency) {
    frequency = std::max(1, frequency);
    const auto n = static_cast<std::size_t>(std::max(0.0f, def.seconds) * static_cast<float>(frequency));
    std::vector<float> out(n);
    // Xorshift never leaves zero, so a zero seed is replaced by 1.
    std::uint32_t noise = def.seed ? def.seed : 1u;
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frequency);
        float f = def.frequency;
        // A negative endFrequency means no sweep. From 440 to 220, the halfway point gives 330.
        if (def.endFrequency >= 0 && def.seconds > 0)
            f += (def.endFrequency - def.frequency) * (t / def.seconds);
        if (def.vibratoHz > 0) f *= 1.0f + def.vibratoDepth * std::sin(kTwoPi * def.vibratoHz * t);
        out[i] = def.volume * envelopeAt(def.envelope, t, def.seconds) *
                 waveAt(def.wave, static_cast<float>(phase), noise);
        // Phase is accumulated rather than computed from t, so a changing frequency bends the wave
        // without jumps.
        phase += static_cast<double>(f) / frequency;
    }
    return out;
}

void mixInto(std::vector<float>& a, const std::vector<float>& b, float atSeconds, int frequency) {
    const auto at =
        static_cast<std::size_t>(std::lround(std::max(0.0f, atSeconds) * static_cast<float>(frequency)));
    // The buffer only grows: at 44100 Hz, a start of 0.5 s puts the first sample at index 22050,
    // and any gap is silence.
    if (a.size() < at + b.size()) a.resize(at + b.size(), 0.0f);
    for (std::size_t i = 0; i < b.size(); ++i)
        a[at + i] += b[i];
}

std::shared_ptr<AudioClip> makeClip(std::string name, const std::vector<float>& mono, int frequency) {
    std::vector<std::int16_t> pcm(mono.size());
    // Clamping first keeps loud mixes from overflowing 16 bits; 1.0 becomes 32767 and -1.0 becomes
    // -32767.
    for (std::size_t i = 0; i < mono.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm), frequency, 1);
}

std::shared_ptr<AudioClip> tone(std::string name, const ToneDef& def, int frequency) {
    return makeClip(std::move(name), render(def, frequency), frequency);
}

} // namespace synth
} // namespace eng
