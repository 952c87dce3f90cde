/*
 * Turns polled controller state into stable slots and change events. Each Update refreshes every
 * slot from the device library, which records what changed since the previous refresh, and then
 * sends the events slot by slot to the named receivers. Slots are added or reused in
 * OnDeviceAttached and never removed, so an unplugged controller leaves its slot behind, at rest,
 * for a later one. The single event object _evt is refilled for each slot and its source is set
 * before each delivery.
 */
#include "services/publisher/FHJoypadManager.hpp"

#include <exception>
#include <string>

#include "eng/log.hpp"

namespace {
// The engine's controller buttons (SDL's game-controller order).
enum Button : int {
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    Start = 6,
    LeftShoulder = 9,
    RightShoulder = 10,
    DpadUp = 11,
    DpadDown = 12,
    DpadLeft = 13,
    DpadRight = 14
};
// The enum values are bit positions in the button mask: DpadUp, 11, tests the bit 0x800.
bool held(const eng::input::Controller& c, int b) { return (c.buttons >> b) & 1u; }
// An analogue trigger counts as pressed once it is pulled past half way.
constexpr float kTriggerPressed = 0.5f;

using Src = FHJoypadEventSource;
// Ties a button's field to its two events. A new button needs a field, a line in Refresh and a row
// in kButtons.
struct ButtonEvent {
    FHGamepadBoolState FHJoypadState::*button;
    Src down, up;
};
// The order the events of one slot are sent in.
constexpr ButtonEvent kButtons[] = {
    {&FHJoypadState::buttonA, Src::ButtonADown, Src::ButtonAUp},
    {&FHJoypadState::buttonB, Src::ButtonBDown, Src::ButtonBUp},
    {&FHJoypadState::buttonX, Src::ButtonXDown, Src::ButtonXUp},
    {&FHJoypadState::buttonY, Src::ButtonYDown, Src::ButtonYUp},
    {&FHJoypadState::leftShoulder, Src::LeftShoulderDown, Src::LeftShoulderUp},
    {&FHJoypadState::rightShoulder, Src::RightShoulderDown, Src::RightShoulderUp},
    {&FHJoypadState::leftTrigger, Src::LeftTriggerDown, Src::LeftTriggerUp},
    {&FHJoypadState::rightTrigger, Src::RightTriggerDown, Src::RightTriggerUp},
    {&FHJoypadState::dPadEast, Src::DpadEastDown, Src::DpadEastUp},
    {&FHJoypadState::dPadWest, Src::DpadWestDown, Src::DpadWestUp},
    {&FHJoypadState::dPadNorth, Src::DpadNorthDown, Src::DpadNorthUp},
    {&FHJoypadState::dPadSouth, Src::DpadSouthDown, Src::DpadSouthUp},
};
} // namespace

void FHJoypadState::Refresh(const JoypadDeviceLibrary* lib) {
    const eng::input::Controller* c = lib ? lib->Find(device) : nullptr;
    connected.Set(c != nullptr);
    const eng::input::Controller rest;
    // A missing device is read as a default controller. A button held when the controller is
    // unplugged thus turns to released, and its up event follows the Disconnected event.
    const eng::input::Controller& d = c ? *c : rest;
    leftThumbStickX.Set(d.leftStick.x);
    leftThumbStickY.Set(-d.leftStick.y);
    rightThumbStickX.Set(d.rightStick.x);
    rightThumbStickY.Set(-d.rightStick.y);
    dPadX.Set(d.dpad.x);
    dPadY.Set(-d.dpad.y);
    buttonA.Set(held(d, A));
    buttonB.Set(held(d, B));
    buttonX.Set(held(d, X));
    buttonY.Set(held(d, Y));
    // Exactly half way still counts as released, as the comparison is strict.
    leftTrigger.Set(d.leftTrigger > kTriggerPressed);
    rightTrigger.Set(d.rightTrigger > kTriggerPressed);
    leftShoulder.Set(held(d, LeftShoulder));
    rightShoulder.Set(held(d, RightShoulder));
    dPadWest.Set(held(d, DpadLeft));
    dPadEast.Set(held(d, DpadRight));
    dPadNorth.Set(held(d, DpadUp));
    dPadSouth.Set(held(d, DpadDown));
    // Start has no row in kButtons, so a change of command sends no event; receivers find it in
    // the slot's state.
    command.Set(held(d, Start));
}

const std::vector<FHJoypadState>& FHJoypadManager::joypads() const {
    // The result has at least one element, so callers may read the first without a test.
    return _joypads && !_joypads->empty() ? *_joypads : _dummyDevice;
}

FHJoypadState FHJoypadManager::activeJoypad() const {
    const JoypadDeviceLibrary* lib = library.get();
    const int active = lib ? lib->ActiveDevice() : JoypadDeviceLibrary::kNoDevice;
    if (_joypads && active != JoypadDeviceLibrary::kNoDevice)
        for (const FHJoypadState& s : *_joypads)
            if (s.device == active) return s;
    return _dummyDevice.front();
}

void FHJoypadManager::RegisterJoypadCallback(FHJoypadCallback callback, const std::string& name) {
    _joypadHandlers[name] = std::move(callback);
}

void FHJoypadManager::UnregisterJoypadCallback(const std::string& name) { _joypadHandlers.erase(name); }

void FHJoypadManager::SendEvent(FHJoypadEventSource src) {
    _evt.source = src;
    // Receivers run in the order of their names. With the copy, one removed during the event is
    // still called for it, and one added waits for the next.
    const auto handlers = _joypadHandlers; // a receiver may unregister itself
    for (const auto& [name, cb] : handlers)
        if (cb) cb(_evt);
}

void FHJoypadManager::OnDeviceAttached(int device) {
    const JoypadDeviceLibrary* lib = library.get();
    if (!lib || !lib->IsAttached(device)) return;
    if (!_joypads) _joypads.emplace();
    // Takes over the first slot that has this device or a detached one. With devices 3 and 5 in
    // slots 0 and 1, unplugging 3 and attaching 7 puts 7 in slot 0, and 5 keeps its index.
    for (FHJoypadState& s : *_joypads)
        if (s.device == device || !lib->IsAttached(s.device)) {
            // Read at the frame's refresh, so its Connected event and the buttons' changes are sent and
            // not swallowed by a second refresh in the same frame.
            s.device = device;
            return;
        }
    FHJoypadState fresh;
    fresh.device = device;
    _joypads->push_back(fresh); // refreshed in the next frame
}

void FHJoypadManager::Update() {
    JoypadDeviceLibrary* lib = library.get();
    // An unset _joypads marks the first update. Controllers attached before it get their slots
    // here and, refreshed just below, send Connected in this same frame.
    if (!_joypads) {
        if (lib) attachListener_ = lib->OnDeviceAttached.add([this](int d) { OnDeviceAttached(d); });
        _joypads.emplace();
        if (lib)
            for (int d : lib->Devices())
                OnDeviceAttached(d);
    }
    // All slots are refreshed before any event goes out, so a receiver that looks at another slot
    // sees this frame's state there too.
    for (std::size_t i = 0; i < _joypads->size(); ++i) {
        (*_joypads)[i].index = static_cast<int>(i);
        (*_joypads)[i].Refresh(lib);
    }
    // A receiver that fails stops this frame's remaining events; the game goes on.
    try {
        for (const FHJoypadState& slot : *_joypads)
            SendSlotEvents(slot);
    } catch (const std::exception& e) {
        // Dropped events are not sent later, because the next refresh compares with the state
        // already stored.
        eng::log::error(std::string("FHJoypadManager: a joypad receiver failed (") + e.what() +
                        "); the rest of this frame's joypad events are dropped");
    } catch (...) {
        eng::log::error(
            "FHJoypadManager: a joypad receiver failed; the rest of this frame's joypad events are "
            "dropped");
    }
}

void FHJoypadManager::SendSlotEvents(const FHJoypadState& slot) {
    _evt.joypad = slot;
    if (slot.connected.changed) SendEvent(slot.connected.state ? Src::Connected : Src::Disconnected);
    for (const ButtonEvent& b : kButtons) {
        const FHGamepadBoolState& s = slot.*(b.button);
        if (s.changed) SendEvent(s.state ? b.down : b.up);
    }
    // One event covers both axes of a stick, and it is sent in each frame in which either value
    // differs from the last.
    if (slot.leftThumbStickX.difference != 0.0f || slot.leftThumbStickY.difference != 0.0f)
        SendEvent(Src::LeftThumbstick);
    if (slot.rightThumbStickX.difference != 0.0f || slot.rightThumbStickY.difference != 0.0f)
        SendEvent(Src::RightThumbstick);
}

void FHJoypadManager::OnDestroy() {
    // The listener captured `this`, so it must not outlive the manager.
    if (JoypadDeviceLibrary* lib = library.get()) lib->OnDeviceAttached.remove(attachListener_);
}
