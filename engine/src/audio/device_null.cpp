// The null sound device: plays nothing, keeps every voice's state on its own clock (real seconds from
// the frame) and writes each play to the trace
// ("voice <clip> <source>"; the game's own "sound" lines name the effect's event).
#include <algorithm>
#include <cmath>
#include <map>

#include "audio/audio_internal.hpp"
#include "eng/trace.hpp"

namespace eng::audio {
namespace {

// Voices are plain records in a map, and time passes for them only when advance() is called.
// play() adds a record and a trace line; update() and seek() change it; it goes when it is
// stopped, runs out or has its clip released. A voice is alive exactly as long as its record
// exists, so calls with an old id do nothing and query() reports it as not alive.
class NullDevice final : public Device {
  public:
    DeviceKind kind() const override { return DeviceKind::Null; }

    std::uint32_t play(const AudioClip& clip, const VoiceParams& p, float offset,
                       const std::string& label) override {
        // Counting up before use makes the first id 1, since 0 stands for no voice.
        const std::uint32_t id = ++next_;
        // Name and length are copied, so later calls never need the clip object itself.
        voices_[id] = Voice{clip.name, clip.id(), clip.length(), p, std::clamp(offset, 0.0f, clip.length())};
        trace::record("voice", clip.name + " " + label);
        return id;
    }

    void update(std::uint32_t v, const VoiceParams& p) override {
        if (auto it = voices_.find(v); it != voices_.end()) it->second.params = p;
    }

    void stop(std::uint32_t v) override { voices_.erase(v); }

    void seek(std::uint32_t v, float s) override {
        if (auto it = voices_.find(v); it != voices_.end())
            it->second.position = std::clamp(s, 0.0f, it->second.length);
    }

    VoiceStatus query(std::uint32_t v) override {
        auto it = voices_.find(v);
        if (it == voices_.end()) return {};
        return {true, it->second.position};
    }

    void advance(float seconds) override {
        for (auto it = voices_.begin(); it != voices_.end();) {
            Voice& v = it->second;
            // A negative pitch counts as zero: the voice stands still rather than running
            // backwards.
            if (!v.params.paused) v.position += seconds * std::max(0.0f, v.params.pitch);
            if (v.position >= v.length) {
                // The length check keeps fmod from dividing by zero, so an empty looping clip ends
                // like any other finished voice. At length 2.0, a position of 2.2 wraps to 0.2,
                // which keeps the overshoot.
                if (v.params.loop && v.length > 0) {
                    v.position = std::fmod(v.position, v.length);
                } else {
                    // erase() returns the next element, so the loop must skip the increment below.
                    it = voices_.erase(it);
                    continue;
                }
            }
            ++it;
        }
    }

    std::vector<VoiceInfo> list() override {
        std::vector<VoiceInfo> out;
        for (const auto& [id, v] : voices_)
            out.push_back(VoiceInfo{id, v.clip, v.params.gain, v.params.pitch, v.position, v.params.loop,
                                    !v.params.paused, v.params.paused});
        return out;
    }

    void releaseClip(std::uint32_t clipId) override {
        // Voices go with their clip, so none is left reporting a clip that has been released.
        std::erase_if(voices_, [clipId](const auto& kv) { return kv.second.clipId == clipId; });
    }

  private:
    struct Voice {
        std::string clip;
        std::uint32_t clipId = 0;
        float length = 0.0f;
        VoiceParams params;
        float position = 0.0f;
    };
    // Ids rise with each play, so the map's order, and with it list(), runs from the oldest voice
    // to the newest.
    std::map<std::uint32_t, Voice> voices_;
    std::uint32_t next_ = 0;
};

} // namespace

std::unique_ptr<Device> makeNullDevice() { return std::make_unique<NullDevice>(); }

} // namespace eng::audio
