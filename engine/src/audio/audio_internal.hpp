// Audio internals: the device interface the OpenAL and null back-ends implement.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "eng/audio.hpp"

namespace eng::audio {

struct VoiceParams {
    float gain = 1.0f, pitch = 1.0f;
    bool loop = false, paused = false;
};
struct VoiceStatus {
    bool alive = false;    // playing or paused (not finished, not stopped)
    float position = 0.0f; // seconds into the clip
};

// A sound back-end (OpenAL or null). Under ten calls, main thread only.
class Device {
  public:
    virtual ~Device() = default;
    virtual DeviceKind kind() const = 0;
    // Starts a clip at `offset` seconds; `label` names the source (the trace). Returns a voice id (0: none).
    virtual std::uint32_t play(const AudioClip& clip, const VoiceParams& p, float offset,
                               const std::string& label) = 0;
    virtual void update(std::uint32_t voice, const VoiceParams& p) = 0;
    virtual void stop(std::uint32_t voice) = 0;
    virtual void seek(std::uint32_t voice, float seconds) = 0;
    virtual VoiceStatus query(std::uint32_t voice) = 0;
    // Moves time on by real seconds (the null device's clock; OpenAL reclaims finished voices).
    virtual void advance(float seconds) = 0;
    virtual std::vector<VoiceInfo> list() = 0;
    virtual void releaseClip(std::uint32_t clipId) = 0;
};

std::unique_ptr<Device> makeNullDevice();
std::unique_ptr<Device> makeOpenALDevice(); // nullptr when no device opens

Device& device();
std::uint32_t nextClipId();

} // namespace eng::audio
