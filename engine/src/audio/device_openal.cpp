// The OpenAL Soft sound device: a buffer per clip, a source per voice (reused once it finishes).
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <map>

#include "audio/audio_internal.hpp"
#include "eng/log.hpp"

namespace eng::audio {
namespace {

// Clips are uploaded to OpenAL once and played through sources, which are recycled instead of
// being created for each sound. play() fetches the clip's buffer and a source and records them
// under a new voice id. Voices that end stay in the map until advance() hands their sources to the
// spare list, from which takeSource() draws first. Because OpenAL will not delete a buffer that a
// source still holds, sources are detached or deleted before buffers throughout.
constexpr std::size_t kMaxVoices = 48;

class OpenALDevice final : public Device {
  public:
    // On failure the handles opened so far stay in the members, and the destructor closes them
    // when makeOpenALDevice() drops the object.
    bool start() {
        device_ = alcOpenDevice(nullptr);
        if (!device_) return false;
        context_ = alcCreateContext(device_, nullptr);
        if (!context_ || !alcMakeContextCurrent(context_)) return false;
        alListenerf(AL_GAIN, 1.0f);
        return true;
    }

    // Teardown runs in order of dependence: sources, buffers, the context and then the device. The
    // context is made non-current before it is destroyed.
    ~OpenALDevice() override {
        if (context_) {
            for (auto& [id, v] : voices_)
                alDeleteSources(1, &v.source);
            for (ALuint s : spare_)
                alDeleteSources(1, &s);
            for (auto& [id, b] : buffers_)
                alDeleteBuffers(1, &b);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    DeviceKind kind() const override { return DeviceKind::OpenAL; }

    std::uint32_t play(const AudioClip& clip, const VoiceParams& p, float offset,
                       const std::string& label) override {
        (void)label;
        // An empty clip has nothing to play, so it takes up neither a buffer nor a source.
        if (clip.samples() == 0) return 0;
        const ALuint buffer = bufferFor(clip);
        ALuint source = takeSource();
        if (!buffer || !source) return 0;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        apply(source, p);
        // The offset is set before playback begins, so nothing from the start of the clip is
        // heard.
        alSourcef(source, AL_SEC_OFFSET, std::clamp(offset, 0.0f, clip.length()));
        alSourcePlay(source);
        // A voice that starts paused is played first because only a playing source can enter the
        // paused state, which query() counts as alive.
        if (p.paused) alSourcePause(source);
        const std::uint32_t id = ++next_;
        voices_[id] = Voice{source, clip.id(), p.paused};
        return id;
    }

    void update(std::uint32_t v, const VoiceParams& p) override {
        auto it = voices_.find(v);
        if (it == voices_.end()) return;
        apply(it->second.source, p);
        // Calls are made only when the flag changes, as alSourcePlay on a source that is already
        // playing would restart it from the beginning.
        if (p.paused != it->second.paused) {
            if (p.paused)
                alSourcePause(it->second.source);
            else
                alSourcePlay(it->second.source);
            it->second.paused = p.paused;
        }
    }

    void stop(std::uint32_t v) override {
        auto it = voices_.find(v);
        if (it == voices_.end()) return;
        // The source goes back to the spare list before the record that names it is erased.
        give(it->second.source);
        voices_.erase(it);
    }

    void seek(std::uint32_t v, float s) override {
        if (auto it = voices_.find(v); it != voices_.end())
            alSourcef(it->second.source, AL_SEC_OFFSET, std::max(0.0f, s));
    }

    VoiceStatus query(std::uint32_t v) override {
        auto it = voices_.find(v);
        if (it == voices_.end()) return {};
        ALint state = 0;
        alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
        // A finished source reports stopped, so the voice reads as dead even while its record
        // waits for advance().
        if (state != AL_PLAYING && state != AL_PAUSED) return {};
        ALfloat pos = 0;
        alGetSourcef(it->second.source, AL_SEC_OFFSET, &pos);
        return {true, pos};
    }

    // OpenAL keeps its own time, so the seconds are ignored and the call only collects finished
    // voices. Without it they would go on counting towards the voice limit.
    void advance(float) override {
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (!query(it->first).alive) {
                give(it->second.source);
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::vector<VoiceInfo> list() override {
        std::vector<VoiceInfo> out;
        for (const auto& [id, v] : voices_) {
            VoiceInfo info;
            info.id = id;
            // Gain, pitch and looping are read back from OpenAL, so they show the values after the
            // limits in apply(), not those asked for.
            alGetSourcef(v.source, AL_GAIN, &info.gain);
            alGetSourcef(v.source, AL_PITCH, &info.pitch);
            ALint loop = 0;
            alGetSourcei(v.source, AL_LOOPING, &loop);
            info.loop = loop != 0;
            info.position = query(id).position;
            info.paused = v.paused;
            info.playing = !v.paused && query(id).alive;
            out.push_back(info);
        }
        return out;
    }

    void releaseClip(std::uint32_t clipId) override {
        // Voices go first, since give() detaches the buffer that is about to be deleted.
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (it->second.clip == clipId)
                give(it->second.source), it = voices_.erase(it);
            else
                ++it;
        }
        if (auto b = buffers_.find(clipId); b != buffers_.end()) {
            alDeleteBuffers(1, &b->second);
            buffers_.erase(b);
        }
    }

  private:
    struct Voice {
        ALuint source = 0;
        std::uint32_t clip = 0;
        bool paused = false;
    };

    static void apply(ALuint s, const VoiceParams& p) {
        alSourcef(s, AL_GAIN, std::max(0.0f, p.gain));
        // OpenAL needs a pitch above zero, so a pitch of 0 plays at 0.01 rather than being
        // rejected.
        alSourcef(s, AL_PITCH, std::clamp(p.pitch, 0.01f, 4.0f));
        alSourcei(s, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        // Positions count from the listener, and none is set here, so sounds sit at the listener
        // without panning or distance loss.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    }

    // Buffers are cached by clip id. alBufferData copies the samples, and a failed upload is not
    // cached, so the next play tries again.
    ALuint bufferFor(const AudioClip& clip) {
        if (auto it = buffers_.find(clip.id()); it != buffers_.end()) return it->second;
        ALuint b = 0;
        alGenBuffers(1, &b);
        const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        // The size is in bytes: 22050 mono samples make 44100 bytes.
        alBufferData(b, format, clip.data().data(),
                     static_cast<ALsizei>(clip.data().size() * sizeof(std::int16_t)), clip.frequency());
        if (alGetError() != AL_NO_ERROR) {
            log::error("audio: could not load clip '" + clip.name + "' into OpenAL");
            alDeleteBuffers(1, &b);
            return 0;
        }
        buffers_[clip.id()] = b;
        return b;
    }

    ALuint takeSource() {
        if (!spare_.empty()) {
            const ALuint s = spare_.back();
            spare_.pop_back();
            return s;
        }
        // The limit counts recorded voices, including those that have finished but are not yet
        // collected. At 48 with no spare source, the new sound is dropped and the running ones are
        // kept.
        if (voices_.size() >= kMaxVoices) {
            log::warning("audio: too many sounds at once; one is left out");
            return 0;
        }
        ALuint s = 0;
        alGenSources(1, &s);
        return alGetError() == AL_NO_ERROR ? s : 0;
    }

    // The source must stop before its buffer can be changed. Setting buffer 0 detaches the clip,
    // so a spare source does not block that clip's release.
    void give(ALuint s) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        spare_.push_back(s);
    }

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::map<std::uint32_t, ALuint> buffers_;
    std::map<std::uint32_t, Voice> voices_;
    std::vector<ALuint> spare_;
    std::uint32_t next_ = 0;
};

} // namespace

std::unique_ptr<Device> makeOpenALDevice() {
    auto d = std::make_unique<OpenALDevice>();
    if (!d->start()) return nullptr;
    return d;
}

} // namespace eng::audio
