// The game-controller input library beside the publisher's joypad layer: the engine's controllers as
// devices by id, an event when one is attached, and the device that was used last. Every device the
// engine lists is known and supported here. Depends on: eng core, events, input.
#pragma once

#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/input.hpp"

class JoypadDeviceLibrary : public eng::Behaviour {
  public:
    // A device id that names no device.
    static constexpr int kNoDevice = -1;

    // Raised with the id of each controller that appears (in the frame it appears).
    eng::Event<int> OnDeviceAttached;
    // The ids of the controllers attached now, in the engine's order.
    std::vector<int> Devices() const;
    // The controller that had input last (the first attached one before any input), or kNoDevice.
    int ActiveDevice() const;
    bool IsAttached(int device) const { return Find(device) != nullptr; }
    // The controller's state now (none when it is not attached).
    const eng::input::Controller* Find(int device) const;

    void Update() override;

  private:
    std::vector<int> seen_;
    int active_ = kNoDevice;
};
