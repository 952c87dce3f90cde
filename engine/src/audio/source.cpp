// Audio sources, the listener, the mixer groups and their parameters, and the module's frame step.
#include <algorithm>
#include <cmath>
#include <map>

#include "audio/audio_internal.hpp"
#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"

namespace eng {

namespace audio {
namespace {

// One Mixer holds the device, the volumes and a list of live sources, and both the free functions
// and AudioSource work on it. A source keeps only voice ids, and each frame step() has it push its
// current volume, pitch and pause state to the device before the device's clock moves. Voice ids
// mean something only to the device that issued them, so a change of device starts by stopping all
// sources. Volumes multiply through effectiveGain(), and mixer parameters are group volumes
// expressed in decibels.
struct Mixer {
    std::unique_ptr<Device> device;
    float listener = 1.0f;
    bool listenerPaused = false;
    // Indexed by the AudioGroup value, so the array must be as long as that enum.
    float groups[3] = {1.0f, 1.0f, 1.0f};
    // The transparent comparison lets find() take a string_view without building a string.
    std::map<std::string, AudioGroup, std::less<>> parameters;
    // Not owned: the AudioSource constructor adds the pointer and its destructor removes it.
    std::vector<AudioSource*> sources;
    bool hooked = false;
    std::uint32_t clipIds = 0;
};
Mixer& M() {
    static auto* m = new Mixer(); // clips may outlive everything else
    return *m;
}

void step();

// Both init() and the source constructor call this; the flag keeps step from being added twice and
// so running twice a frame.
void ensureHook() {
    Mixer& m = M();
    if (m.hooked) return;
    m.hooked = true;
    addHook(Hook::Animate, step, 30);
}

// Must run while the old device still exists. A new device counts its ids from 1 again, so a kept
// id could control someone else's sound.
void forgetVoices() {
    for (AudioSource* s : M().sources)
        s->Stop();
}

// Settings first (a pause set this frame holds at once), then the device's clock.
void step() {
    auto& list = M().sources;
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]->sync();
    device().advance(time::unscaledDeltaTime());
}

} // namespace

Device& device() {
    Mixer& m = M();
    // The fallback means sources and clip destructors find a device even before init() or after a
    // reset.
    if (!m.device) m.device = makeNullDevice();
    return *m.device;
}

std::uint32_t nextClipId() { return ++M().clipIds; }

bool init(DeviceKind kind) {
    ensureHook();
    forgetVoices();
    Mixer& m = M();
    if (kind == DeviceKind::OpenAL) {
        // The old device is closed before another is opened.
        m.device.reset();
        if (auto al = makeOpenALDevice()) {
            m.device = std::move(al);
            return true;
        }
        log::error("audio: no OpenAL device could be opened; sounds go to the null device");
    }
    m.device = makeNullDevice();
    // False means the requested device was not opened; sound calls still work, on the null device.
    return kind == DeviceKind::Null;
}

void shutdown() {
    forgetVoices();
    M().device = makeNullDevice();
}

// A new run starts at full volume, unpaused, with no exposed mixer parameters (the device stays).
void resetMix() {
    Mixer& m = M();
    m.listener = 1.0f;
    m.listenerPaused = false;
    std::fill(std::begin(m.groups), std::end(m.groups), 1.0f);
    m.parameters.clear();
}

DeviceKind deviceKind() { return device().kind(); }

float listenerVolume() { return M().listener; }
void setListenerVolume(float v) { M().listener = std::clamp(v, 0.0f, 1.0f); }
void setListenerPause(bool paused) { M().listenerPaused = paused; }
bool listenerPaused() { return M().listenerPaused; }

float groupVolume(AudioGroup g) { return M().groups[static_cast<int>(g)]; }
void setGroupVolume(AudioGroup g, float v) { M().groups[static_cast<int>(g)] = std::clamp(v, 0.0f, 1.0f); }

void exposeParameter(std::string name, AudioGroup g) { M().parameters[std::move(name)] = g; }

bool setParameter(std::string_view name, float db) {
    auto it = M().parameters.find(name);
    if (it == M().parameters.end()) return false;
    // Decibels become a linear factor: -20 gives 0.1, and -80 or less gives full silence. Above 0
    // the group setter clamps to 1.
    setGroupVolume(it->second, db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f));
    return true;
}

bool getParameter(std::string_view name, float& db) {
    auto it = M().parameters.find(name);
    if (it == M().parameters.end()) return false;
    const float v = groupVolume(it->second);
    // The inverse mapping, with a floor that avoids the logarithm of zero. As the volume was
    // clamped, a parameter set to 6 reads back as 0.
    db = v <= 1e-4f ? -80.0f : 20.0f * std::log10(v);
    return true;
}

float effectiveGain(const AudioSource& s) {
    if (s.mute) return 0.0f;
    float g = std::clamp(s.volume, 0.0f, 1.0f) * groupVolume(s.group);
    if (s.group != AudioGroup::Master) g *= groupVolume(AudioGroup::Master);
    return g * M().listener;
}

std::vector<VoiceInfo> voices() { return device().list(); }
void advance(float seconds) { device().advance(seconds); }

} // namespace audio

AudioSource::AudioSource() {
    setWantsUpdate(false);
    audio::ensureHook();
    audio::M().sources.push_back(this);
}

AudioSource::~AudioSource() {
    auto& l = audio::M().sources;
    if (auto it = std::find(l.begin(), l.end(), this); it != l.end()) l.erase(it);
    // The device does not know about sources, so voices left here would play on with nobody to
    // control them.
    if (voice_) audio::device().stop(voice_);
    for (const auto& s : shots_)
        audio::device().stop(s.voice);
}

namespace {
audio::VoiceParams paramsFor(const AudioSource& s, float scale, bool paused) {
    audio::VoiceParams p;
    p.gain = audio::effectiveGain(s) * scale;
    p.pitch = s.pitch;
    p.loop = s.loop;
    // The source's own pause and the listener's are combined here without touching paused_, so
    // lifting one does not lift the other.
    p.paused = paused || (audio::listenerPaused() && !s.ignoreListenerPause);
    return p;
}
} // namespace

void AudioSource::Play() {
    if (!clip) {
        log::warning("AudioSource.Play: no clip on " + gameObject().name);
        return;
    }
    // Playing again restarts the main voice; one-shots carry on.
    if (voice_) audio::device().stop(voice_);
    paused_ = false;
    // A position set while no voice was held is used for this start and then cleared, so the next
    // Play begins at zero.
    voice_ = audio::device().play(*clip, paramsFor(*this, 1.0f, false), seekTime_, gameObject().name);
    seekTime_ = 0.0f;
    started_ = true;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c) {
        log::warning("AudioSource.PlayOneShot: no clip given on " + gameObject().name);
        return;
    }
    audio::VoiceParams p = paramsFor(*this, volumeScale, false);
    // A one-shot must end by itself, even on a looping source.
    p.loop = false;
    if (std::uint32_t v = audio::device().play(*c, p, 0.0f, gameObject().name))
        shots_.push_back({v, volumeScale, std::move(c)});
}

void AudioSource::Stop() {
    if (voice_) audio::device().stop(voice_);
    for (const auto& s : shots_)
        audio::device().stop(s.voice);
    voice_ = 0;
    shots_.clear();
    paused_ = false;
    seekTime_ = 0.0f;
}

void AudioSource::Pause() {
    if (!voice_ && shots_.empty()) return;
    paused_ = true;
    // Syncing now makes the pause take effect at once instead of at the next frame step.
    sync();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    sync();
}

// Covers the main voice only, not one-shots. A listener pause does not make it false, because
// paused_ stays unset.
bool AudioSource::isPlaying() const { return voice_ && !paused_ && audio::device().query(voice_).alive; }

bool AudioSource::isPaused() const { return paused_ && voice_ && audio::device().query(voice_).alive; }

float AudioSource::time() const { return voice_ ? audio::device().query(voice_).position : seekTime_; }

void AudioSource::setTime(float seconds) {
    const float len = clip ? clip->length() : 0.0f;
    // Without a clip the length is 0, so the stored time becomes 0.
    seconds = std::clamp(seconds, 0.0f, len);
    if (voice_)
        audio::device().seek(voice_, seconds);
    else
        seekTime_ = seconds;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::sync() {
    auto& d = audio::device();
    if (voice_) {
        // A finished voice is forgotten here, so time() then falls back to seekTime_.
        if (!d.query(voice_).alive)
            voice_ = 0, paused_ = false;
        else
            d.update(voice_, paramsFor(*this, 1.0f, paused_));
    }
    // Dropping a finished shot also gives up its hold on the clip.
    std::erase_if(shots_, [&d](const Shot& s) { return !d.query(s.voice).alive; });
    for (const auto& s : shots_) {
        audio::VoiceParams p = paramsFor(*this, s.scale, paused_);
        p.loop = false;
        d.update(s.voice, p);
    }
}

} // namespace eng
