// The joypad layer over real SDL game controllers: a virtual controller plugged into the running engine
// (in a hidden window under the test display) appears to a registered receiver in the next frame, its
// buttons, triggers and stick arrive as events in the fixed order, and unplugging it sends Disconnected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <SDL.h>

#include "eng/engine.hpp"
#include "services/publisher/FHJoypadManager.hpp"
#include "services/publisher/Fernhub.hpp"
#include "support/gl_window.hpp"
#include "support/harness.hpp"

namespace {
using Src = FHJoypadEventSource;

// One virtual controller of SDL's, opened so that its buttons and axes can be set.
class VirtualPad {
  public:
    VirtualPad() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index >= 0) joystick_ = SDL_JoystickOpen(index);
        if (joystick_) id_ = SDL_JoystickInstanceID(joystick_);
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, a, value); }
    void Unplug() {
        if (!joystick_) return;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
                SDL_JoystickClose(joystick_);
                SDL_JoystickDetachVirtual(i);
                break;
            }
        joystick_ = nullptr;
    }

  private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

class FHJoypadSdl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing_support::hasDisplay()) GTEST_SKIP() << testing_support::kNoDisplay;
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1); // the test window is hidden, so never focused
        harness_ = std::make_unique<testing_support::Harness>(eng::EngineConfig{.headless = false});
        if (!testing_support::openWindow(
                {.title = "joypad test", .width = 540, .height = 960, .visible = false}))
            GTEST_SKIP() << testing_support::kNoWindow;
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER))
            GTEST_SKIP() << "the engine's SDL input runs no controllers";
        Fernhub::RegisterJoypadCallback(
            [this](const FHJoypadEvent& e) {
                events_.push_back(e.source);
                last_ = e.joypad;
            },
            "sdl-test");
        frame(); // the joypad layer's first frame, with nothing plugged in
        ASSERT_TRUE(take().empty());
    }
    void TearDown() override {
        pad_.reset();
        if (harness_) frame();
        testing_support::closeWindow();
        harness_.reset();
    }
    void frame() { harness_->frame(); }
    std::vector<Src> take() { return std::exchange(events_, {}); }

#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations_; // the window system keeps some for the process's life
#endif
    std::unique_ptr<testing_support::Harness> harness_;
    std::unique_ptr<VirtualPad> pad_;
    std::vector<Src> events_;
    FHJoypadState last_;
};
} // namespace

TEST_F(FHJoypadSdl, APluggedControllerAppearsInTheNextFrameAndUnpluggingSendsDisconnected) {
    pad_ = std::make_unique<VirtualPad>();
    if (!pad_->plugged()) GTEST_SKIP() << "SDL offers no virtual controller here: " << SDL_GetError();
    frame();
    EXPECT_EQ(take(), std::vector<Src>{Src::Connected});
    EXPECT_TRUE(last_.connected.state);
    EXPECT_EQ(Fernhub::joypads().size(), 1u);

    pad_->button(SDL_CONTROLLER_BUTTON_A, true);
    pad_->button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pad_->axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    pad_->axis(SDL_CONTROLLER_AXIS_LEFTY, -32767); // the stick pushed up (SDL's y grows downwards)
    frame();
    EXPECT_EQ(take(), (std::vector<Src>{Src::ButtonADown, Src::RightTriggerDown, Src::DpadNorthDown,
                                        Src::LeftThumbstick}));
    EXPECT_LT(last_.leftThumbStickY.state, -0.99f) << "up reads negative";
    EXPECT_FLOAT_EQ(last_.dPadY.state, -1.0f);
    frame();
    EXPECT_TRUE(take().empty()) << "holding sends nothing";

    pad_->Unplug();
    frame();
    EXPECT_EQ(take(), (std::vector<Src>{Src::Disconnected, Src::ButtonAUp, Src::RightTriggerUp,
                                        Src::DpadNorthUp, Src::LeftThumbstick}));
    EXPECT_FALSE(last_.connected.state);
    EXPECT_EQ(Fernhub::joypads().size(), 1u) << "the slot stays";

    // Another controller takes the unplugged one's slot.
    pad_ = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad_->plugged());
    frame();
    EXPECT_EQ(take(), std::vector<Src>{Src::Connected});
    EXPECT_EQ(last_.index, 0);
    EXPECT_EQ(Fernhub::joypads().size(), 1u);
}
