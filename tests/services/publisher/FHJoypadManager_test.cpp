// The publisher's joypad layer over the engine's controllers: the dummy state with none attached, the
// button and stick events in their order, stable slots across unplugging, and the named receivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/input.hpp"
#include "services/publisher/FHJoypadManager.hpp"
#include "services/publisher/Fernhub.hpp"
#include "support/harness.hpp"

namespace {
using Src = FHJoypadEventSource;

eng::input::Controller pad(int id, std::uint32_t buttons = 0, glm::vec2 stick = {0, 0}) {
    eng::input::Controller c;
    c.id = id;
    c.name = "pad";
    c.buttons = buttons;
    c.leftStick = stick;
    return c;
}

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
    eng::input::setControllers({pad(1), pad(2, 1u << 0, {0.5f, 0.0f})});
    h.frame();
    r.take();
    eng::input::setControllers({pad(1)});
    h.frame();
    EXPECT_EQ(r.take(), (std::vector<Src>{Src::Disconnected, Src::ButtonAUp, Src::LeftThumbstick}));
    EXPECT_EQ(r.slots.back(), 1);
    eng::input::setControllers({pad(1), pad(2)});
    h.frame();
    EXPECT_EQ(r.take(), std::vector<Src>{Src::Connected});
    EXPECT_EQ(r.slots.back(), 1);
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
    EXPECT_EQ(second, 1);
    Fernhub::UnregisterJoypadCallback("r");
    Fernhub::UnregisterJoypadCallback("nobody");
    eng::input::setControllers({});
    h.frame();
    EXPECT_EQ(second, 1);
}
