// The publisher's joypad layer over the engine's controllers: the dummy state with none attached, the
// button and stick events in their order, stable slots across unplugging, and the named receivers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "eng/input.hpp"
#include "services/publisher/FHJoypadManager.hpp"
#include "services/publisher/Fernhub.hpp"
#include "support/harness.hpp"

namespace {
using Src = FHJoypadEventSource;

// Describes one attached device. The id identifies it across frames, buttons is a bit mask, and
// the triggers, d-pad and right stick keep their defaults unless a test sets them.
eng::input::Controller pad(int id, std::uint32_t buttons = 0, glm::vec2 stick = {0, 0}) {
    eng::input::Controller c;
    c.id = id;
    c.name = "pad";
    c.buttons = buttons;
    c.leftStick = stick;
    return c;
}

// Notes each event's source and slot. The callback captures this, so a Recorder must stay where it
// was made and outlive the frames that send events.
struct Recorder {
    std::vector<Src> events;
    std::vector<int> slots;
    Recorder() {
        Fernhub::RegisterJoypadCallback(
            [this](const FHJoypadEvent& e) {
                events.push_back(e.source);
                slots.push_back(e.joypad.index);
            },
            "recorder");
    }
    // Hands over the events since the last call. The slots are not cleared, so slots.back()
    // remains the slot of the latest event even after a take.
    std::vector<Src> take() {
        auto e = std::move(events);
        events.clear();
        return e;
    }
};
} // namespace

TEST(FHJoypadManager, WithNoControllerTheDummyStateIsAllThereIs) {
    testing_support::Harness h;
    h.frame();
    const auto all = Fernhub::joypads();
    // The list is never empty: with nothing attached it holds one unconnected state at index 0.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(all[0].connected.state);
    EXPECT_EQ(all[0].index, 0);
    EXPECT_FALSE(Fernhub::joypad().connected.state);
}

TEST(FHJoypadManager, PressAndReleaseSendDownThenUpAndHoldingSendsNothing) {
    testing_support::Harness h;
    Recorder r;
    eng::input::setControllers({pad(7)});
    h.frame();
    EXPECT_EQ(r.take(), std::vector<Src>{Src::Connected});
    // Bit 0 is button A.
    eng::input::setControllers({pad(7, 1u << 0)});
    h.frame();
    EXPECT_EQ(r.take(), std::vector<Src>{Src::ButtonADown});
    h.frames(3);
    EXPECT_TRUE(r.take().empty());
    EXPECT_TRUE(Fernhub::joypad().buttonA.state);
    eng::input::setControllers({pad(7)});
    h.frame();
    EXPECT_EQ(r.take(), std::vector<Src>{Src::ButtonAUp});
}

TEST(FHJoypadManager, UnpluggingWhileHeldSendsDisconnectedThenTheReleasesAndReplugReusesTheSlot) {
    testing_support::Harness h;
    Recorder r;
    // Device 2 gets slot 1, with A held and its stick off centre.
    eng::input::setControllers({pad(1), pad(2, 1u << 0, {0.5f, 0.0f})});
    h.frame();
    r.take();
    eng::input::setControllers({pad(1)});
    h.frame();
    // A device that vanishes reads as released and centred, so the held button sends its Up and
    // the stick, going from 0.5 to 0, sends a change. Both follow Disconnected and carry slot 1.
    EXPECT_EQ(r.take(), (std::vector<Src>{Src::Disconnected, Src::ButtonAUp, Src::LeftThumbstick}));
    EXPECT_EQ(r.slots.back(), 1);
    eng::input::setControllers({pad(1), pad(2)});
    h.frame();
    EXPECT_EQ(r.take(), std::vector<Src>{Src::Connected});
    EXPECT_EQ(r.slots.back(), 1);
    // Device 2 came back into its old slot; a new one would have made three.
    EXPECT_EQ(Fernhub::joypads().size(), 2u);
}

TEST(FHJoypadManager, AReceiverOfTheSameNameReplacesTheFirstAndUnregisteringStopsIt) {
    testing_support::Harness h;
    int first = 0, second = 0;
    Fernhub::RegisterJoypadCallback([&](const FHJoypadEvent&) { ++first; }, "r");
    Fernhub::RegisterJoypadCallback([&](const FHJoypadEvent&) { ++second; }, "r");
    eng::input::setControllers({pad(3)});
    h.frame();
    EXPECT_EQ(first, 0);
    // One attached device sends one event, and it reaches only the receiver registered last under
    // the name.
    EXPECT_EQ(second, 1);
    Fernhub::UnregisterJoypadCallback("r");
    // A name nobody registered is accepted without an error.
    Fernhub::UnregisterJoypadCallback("nobody");
    // Unplugging would send Disconnected to a registered receiver, so an unchanged count shows
    // that it is gone.
    eng::input::setControllers({});
    h.frame();
    EXPECT_EQ(second, 1);
}

TEST(FHJoypadManager, EveryChangeOfOneFrameIsSentInTheFixedOrderWithTheYAxesNegated) {
    testing_support::Harness h;
    Recorder r;
    eng::input::setControllers({pad(4)});
    h.frame();
    r.take();
    // Every button, both triggers past half way, the d-pad's four directions, both sticks pushed up.
    eng::input::Controller all = pad(4,
                                     (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3) | (1u << 6) | (1u << 9) |
                                         (1u << 10) | (1u << 11) | (1u << 12) | (1u << 13) | (1u << 14),
                                     {0.25f, 1.0f});
    // The left stick's x is 0.25 and every y is 1, so the x axis can be seen to keep its sign
    // while the y axes turn.
    all.rightStick = {0.0f, 1.0f};
    all.dpad = {0.0f, 1.0f};
    all.leftTrigger = 0.75f;
    all.rightTrigger = 1.0f;
    eng::input::setControllers({all});
    h.frame();
    // Fourteen events: ten buttons, two triggers and two sticks. Bit 6, the command button, is in
    // the mask but has no event; it shows only in the state.
    EXPECT_EQ(r.take(), (std::vector<Src>{Src::ButtonADown, Src::ButtonBDown, Src::ButtonXDown,
                                          Src::ButtonYDown, Src::LeftShoulderDown, Src::RightShoulderDown,
                                          Src::LeftTriggerDown, Src::RightTriggerDown, Src::DpadEastDown,
                                          Src::DpadWestDown, Src::DpadNorthDown, Src::DpadSouthDown,
                                          Src::LeftThumbstick, Src::RightThumbstick}));
    const FHJoypadState s = Fernhub::joypad();
    EXPECT_FLOAT_EQ(s.leftThumbStickX.state, 0.25f);
    EXPECT_FLOAT_EQ(s.leftThumbStickY.state, -1.0f) << "pushing up reads negative";
    // The old value was 0 and the new one is -1, so the difference is 0 - (-1) = 1.
    EXPECT_FLOAT_EQ(s.leftThumbStickY.difference, 1.0f) << "old minus new";
    EXPECT_FLOAT_EQ(s.rightThumbStickY.state, -1.0f);
    EXPECT_FLOAT_EQ(s.dPadY.state, -1.0f);
    EXPECT_TRUE(s.command.state);
    // A trigger held lightly is not pressed; letting everything go sends the Up events in the same order.
    eng::input::Controller light = pad(4);
    // Exactly 0.5 still counts as released, so the trigger has to go above half way; the left one
    // sends its Up here.
    light.leftTrigger = 0.5f;
    eng::input::setControllers({light});
    h.frame();
    EXPECT_EQ(r.take(),
              (std::vector<Src>{Src::ButtonAUp, Src::ButtonBUp, Src::ButtonXUp, Src::ButtonYUp,
                                Src::LeftShoulderUp, Src::RightShoulderUp, Src::LeftTriggerUp,
                                Src::RightTriggerUp, Src::DpadEastUp, Src::DpadWestUp, Src::DpadNorthUp,
                                Src::DpadSouthUp, Src::LeftThumbstick, Src::RightThumbstick}));
    // The d-pad's axes and the command button alone send nothing.
    eng::input::Controller quiet = pad(4, 1u << 6);
    // The axis moves from 0 to 1 without an event: the direction events above come from the
    // d-pad's buttons, not from this axis.
    quiet.dpad = {1.0f, 0.0f};
    eng::input::setControllers({quiet});
    h.frame();
    EXPECT_TRUE(r.take().empty());
}

TEST(FHJoypadManager, AFailingReceiverDropsTheRestOfThatFrameAndTheGameGoesOn) {
    testing_support::Harness h;
    std::vector<Src> seen;
    bool fail = true;
    Fernhub::RegisterJoypadCallback(
        [&](const FHJoypadEvent& e) {
            // Recorded before the throw, so seen also holds the event that failed.
            seen.push_back(e.source);
            if (fail && e.source == Src::Connected) throw std::runtime_error("receiver broke");
        },
        "fragile");
    eng::input::setControllers({pad(5, 1u << 0)});
    // The exception must not leave the frame; it is caught and logged with its message.
    h.frame();
    EXPECT_EQ(seen, std::vector<Src>{Src::Connected}) << "ButtonADown of the same frame is dropped";
    EXPECT_TRUE(h.logged("FHJoypadManager: a joypad receiver failed (receiver broke)"));
    fail = false;
    eng::input::setControllers({pad(5)});
    h.frame();
    // ButtonAUp arrives although ButtonADown was never delivered: the state had already moved on
    // to "held" in the failed frame, and the dropped event is not sent later.
    EXPECT_EQ(seen, (std::vector<Src>{Src::Connected, Src::ButtonAUp}));
}

TEST(FHJoypadManager, TheActiveJoypadIsTheSlotOfTheDeviceUsedLast) {
    testing_support::Harness h;
    eng::input::setControllers({pad(1), pad(2)});
    h.frame();
    EXPECT_EQ(Fernhub::joypad().index, 0) << "the first attached before any input";
    // Pressing B on the second device is enough to make its slot the active one.
    eng::input::setControllers({pad(1), pad(2, 1u << 1)});
    h.frame();
    EXPECT_EQ(Fernhub::joypad().index, 1);
    EXPECT_TRUE(Fernhub::joypad().buttonB.state);
    eng::input::setControllers({});
    h.frame();
    // Two slots remain, but neither has a device, so joypad() does not return the one used last.
    EXPECT_FALSE(Fernhub::joypad().connected.state) << "no device: the dummy state";
    EXPECT_EQ(Fernhub::joypads().size(), 2u) << "slots stay";
}
