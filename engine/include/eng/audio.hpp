// Sound: clips of PCM samples made in memory (with helpers to synthesize tones, sweeps and noise),
// audio sources (play, one-shot, loop, volume, pitch, mute, pause and resume), the listener's volume and
// a mixer with a music and an effects group. Played through OpenAL Soft, or a null device that keeps
// the same state and writes every play to the trace. Depends on: core, trace.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "eng/core.hpp"
#include "eng/handle.hpp"

namespace eng {

// Mono or stereo 16-bit samples at a sample rate.
class AudioClip {
  public:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int frequency = 44100, int channels = 1);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    std::string name;
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return static_cast<int>(data_.size()) / channels_; } // per channel
    float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / frequency_ : 0.0f; }
    const std::vector<std::int16_t>& data() const { return data_; }
    std::uint32_t id() const { return id_; }

  private:
    std::vector<std::int16_t> data_;
    int frequency_ = 44100, channels_ = 1;
    std::uint32_t id_ = 0;
};

namespace synth {
enum class Wave { Sine, Square, Triangle, Saw, Noise };
// An attack-decay-sustain-release envelope in seconds (sustain level 0..1); release ends the sound.
struct Envelope {
    float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.1f;
};
struct ToneDef {
    Wave wave = Wave::Sine;
    float frequency = 440.0f;   // Hz at the start
    float endFrequency = -1.0f; // Hz at the end (a sweep; < 0: no sweep)
    float seconds = 0.25f;      // total length, release included
    float volume = 0.8f;        // peak 0..1
    Envelope envelope;
    float vibratoHz = 0.0f, vibratoDepth = 0.0f; // depth as a fraction of the frequency
    std::uint32_t seed = 1;                      // noise
};
// Float samples (-1..1, mono) of a tone, sweep or noise.
std::vector<float> render(const ToneDef& def, int frequency = 44100);
// Mixes b into a at an offset in seconds (a grows as needed).
void mixInto(std::vector<float>& a, const std::vector<float>& b, float atSeconds, int frequency = 44100);
// A clip from float samples (clamped).
std::shared_ptr<AudioClip> makeClip(std::string name, const std::vector<float>& mono, int frequency = 44100);
// A tone as a clip in one call.
std::shared_ptr<AudioClip> tone(std::string name, const ToneDef& def, int frequency = 44100);
} // namespace synth

enum class AudioGroup { Master, Music, Effects };

class AudioSource : public Behaviour {
  public:
    AudioSource();
    ~AudioSource() override;
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f; // 0..1
    float pitch = 1.0f;  // playback rate
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    AudioGroup group = AudioGroup::Effects; // the mixer group it plays through

    // Plays the clip from the start (or from `time` when set before), stopping what the source played.
    void Play();
    // Plays a clip once over whatever the source plays, at volume * volumeScale (Stop and Pause reach
    // one-shots too).
    void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.0f);
    void Stop();
    // Holds the clip at its position; UnPause goes on from there.
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Held by Pause (UnPause goes on from there); false once stopped or finished.
    bool isPaused() const;
    // Seconds into the clip (settable: seeks).
    float time() const;
    void setTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    // Internal: pushes volume, pitch, loop and mute to the device (once per frame).
    void sync();

  private:
    friend struct AudioInternals;
    struct Shot {
        std::uint32_t voice;
        float scale;
        std::shared_ptr<AudioClip> clip; // kept while it sounds
    };
    std::uint32_t voice_ = 0; // device voice of the clip, 0 = none
    std::vector<Shot> shots_; // device voices of one-shots
    float seekTime_ = 0.0f;
    bool paused_ = false;
    bool started_ = false;
};

namespace audio {

enum class DeviceKind { Null, OpenAL };
// Starts sound on a device (OpenAL falls back to Null with a log line when no device opens) and hooks
// the frame (positions and finished voices at Hook::Animate).
bool init(DeviceKind kind = DeviceKind::Null);
void shutdown();
DeviceKind deviceKind();

// The listener's volume (0..1), over everything.
float listenerVolume();
void setListenerVolume(float v);
// Pauses every source that does not ignore the listener pause.
void setListenerPause(bool paused);
bool listenerPaused();

// A group's own volume (0..1). Music and Effects are heard at group volume * master volume.
float groupVolume(AudioGroup g);
void setGroupVolume(AudioGroup g, float v);
// Mixer parameters by name in decibels (0 dB = volume 1, -80 dB = silence), each bound to a group.
void exposeParameter(std::string name, AudioGroup g);
bool setParameter(std::string_view name, float decibels); // false when not exposed
bool getParameter(std::string_view name, float& decibels);
// The gain a source's voice is heard at now: volume * group * master * listener (0 when muted).
float effectiveGain(const AudioSource& s);

// What the device is doing (tests and diagnostics).
struct VoiceInfo {
    std::uint32_t id = 0;
    std::string clip;
    float gain = 0.0f, pitch = 1.0f, position = 0.0f;
    bool loop = false, playing = false, paused = false;
};
std::vector<VoiceInfo> voices();
// Advances the null device by real seconds (the frame does this itself).
void advance(float seconds);

} // namespace audio
} // namespace eng
