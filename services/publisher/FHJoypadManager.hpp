// The publisher's joypad layer: a per-frame snapshot of every attached controller in stable slots and a
// stream of discrete events (connected, disconnected, buttons and d-pad directions down and up, sticks
// moved) delivered to named receivers. Depends on: JoypadDeviceLibrary, eng core.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "services/publisher/JoypadDeviceLibrary.hpp"

// One button: pressed now, and whether that changed at the last refresh.
struct FHGamepadBoolState {
    bool state = false;
    bool changed = false;
    operator bool() const { return state; }
    void Set(bool s) {
        changed = state != s;
        state = s;
    }
    bool WasPressed() const { return state && changed; }
    bool WasReleased() const { return !state && changed; }
};

// One axis: its value now and the old value minus the new one.
struct FHGamepadFloatState {
    float state = 0.0f;
    float difference = 0.0f;
    operator float() const { return state; }
    void Set(float s) {
        difference = state - s;
        state = s;
    }
};

// One controller slot (copied by value wherever it is handed out).
struct FHJoypadState {
    int index = 0;
    FHGamepadBoolState connected;
    FHGamepadFloatState leftThumbStickX, leftThumbStickY, rightThumbStickX, rightThumbStickY, dPadX, dPadY;
    FHGamepadBoolState buttonA, buttonB, buttonX, buttonY, leftTrigger, rightTrigger, leftShoulder,
        rightShoulder, dPadWest, dPadEast, dPadNorth, dPadSouth, command;
    // The library's device of this slot (none in the dummy state).
    int device = JoypadDeviceLibrary::kNoDevice;

    // Reads the device into the fields (all at rest when it is not usable).
    void Refresh(const JoypadDeviceLibrary* library);
};

enum class FHJoypadEventSource {
    Analogue = 0,
    Connected = 1,
    Disconnected = 2,
    ButtonADown = 3,
    ButtonAUp = 4,
    ButtonXDown = 5,
    ButtonXUp = 6,
    ButtonYDown = 7,
    ButtonYUp = 8,
    ButtonBDown = 9,
    ButtonBUp = 10,
    LeftThumbstick = 11,
    RightThumbstick = 12,
    DpadNorthUp = 13,
    DpadNorthDown = 14,
    DpadSouthUp = 15,
    DpadSouthDown = 16,
    DpadWestUp = 17,
    DpadWestDown = 18,
    DpadEastUp = 19,
    DpadEastDown = 20,
    LeftTriggerDown = 21,
    LeftTriggerUp = 22,
    RightTriggerDown = 23,
    RightTriggerUp = 24,
    LeftShoulderDown = 25,
    LeftShoulderUp = 26,
    RightShoulderDown = 27,
    RightShoulderUp = 28
};

struct FHJoypadEvent {
    FHJoypadEventSource source = FHJoypadEventSource::Analogue;
    FHJoypadState joypad;
};

using FHJoypadCallback = std::function<void(const FHJoypadEvent&)>;

class FHJoypadManager : public eng::Behaviour {
  public:
    // The slots, or the one all-zero dummy state while there are none.
    const std::vector<FHJoypadState>& joypads() const;
    // A copy of the first slot holding the library's active device, else of the dummy state.
    FHJoypadState activeJoypad() const;
    // Stores the receiver under the name (replacing one of that name).
    void RegisterJoypadCallback(FHJoypadCallback callback, const std::string& name);
    void UnregisterJoypadCallback(const std::string& name);
    // Calls every receiver with the reused event, its source set.
    void SendEvent(FHJoypadEventSource src);
    void OnDeviceAttached(int device);

    // The controller-input library on the same object.
    eng::Ref<JoypadDeviceLibrary> library;

    void Update() override;
    void OnDestroy() override;

  private:
    void SendSlotEvents(const FHJoypadState& slot);
    std::map<std::string, FHJoypadCallback> _joypadHandlers;
    std::vector<FHJoypadState> _dummyDevice{FHJoypadState{}};
    std::optional<std::vector<FHJoypadState>> _joypads;
    FHJoypadEvent _evt;
    bool _joypadsInitialized = false;
    int _joypadLastUpdate = 0;
    eng::ListenerId attachListener_ = 0;
};
