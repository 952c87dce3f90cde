// The SDL back-end in a real window: mouse as touch 0 (y flipped), Escape as the back key, tilt from
// arrow keys and the wheel, focus loss cancelling touches, pause and quit events, game controllers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/input.hpp"
#include "eng/prefs.hpp"
#include "eng/time.hpp"
#include "eng/window.hpp"
#include "platform/platform_internal.hpp"
#include "support/gl_window.hpp"
#include "support/harness.hpp"

using namespace eng;
namespace synthetic = eng::platform::synthetic;

namespace {

// Each test runs against a real but hidden 540 x 960 window. A test queues events through the
// synthetic functions, calls frame() so that the engine takes them in, and then reads the input or
// app state. Set-up starts the engine before the window and tear-down goes the other way round.
// Without a display or a window the test is skipped.
class SdlInput : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing_support::hasDisplay()) GTEST_SKIP() << testing_support::kNoDisplay;
        // Set before the engine and the window come up, so that it is in the environment by the
        // time SDL looks for it.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1); // the test window is hidden, so never focused
        harness_ = std::make_unique<testing_support::Harness>(EngineConfig{.headless = false});
        if (!testing_support::openWindow(
                {.title = "input test", .width = 540, .height = 960, .visible = false}))
            GTEST_SKIP() << testing_support::kNoWindow;
    }
    void TearDown() override {
        // GoogleTest runs TearDown after a skip in SetUp too, so there may be no window, and
        // harness_ may still be null; resetting a null pointer does nothing.
        testing_support::closeWindow();
        harness_.reset();
    }
    void frame() { harness_->frame(); }
#if defined(__SANITIZE_ADDRESS__)
    // Declared before harness_, so it is constructed earlier and destroyed later. Leak reports are
    // thus off on this thread from before the engine starts until after it has gone.
    __lsan::ScopedDisabler driverAllocations_; // the window system keeps some for the process's life
#endif
    std::unique_ptr<testing_support::Harness> harness_;
};

} // namespace

TEST_F(SdlInput, MouseIsTouchZeroWithTheOriginAtTheBottomLeft) {
    EXPECT_EQ(input::screenWidth(), window::width());
    EXPECT_EQ(input::screenHeight(), window::height());
    synthetic::mouseButton(100, 60, true);
    frame();
    ASSERT_EQ(input::touchCount(), 1);
    EXPECT_EQ(input::getTouch(0).phase, input::TouchPhase::Began);
    EXPECT_EQ(input::getTouch(0).fingerId, 0);
    // Window rows count from the top and touches from the bottom: row 60 of 960 becomes 960 - 1 -
    // 60 = 899. The -1 keeps the result within 0 to 959.
    EXPECT_EQ(input::getTouch(0).position, glm::vec2(100, 960 - 1 - 60));
    EXPECT_TRUE(input::getMouseButtonDown(0));
    synthetic::mouseMotion(130, 40);
    frame();
    EXPECT_EQ(input::getTouch(0).phase, input::TouchPhase::Moved);
    EXPECT_EQ(input::getTouch(0).position, glm::vec2(130, 919));
    EXPECT_EQ(input::mousePosition(), glm::vec2(130, 919));
    synthetic::mouseButton(130, 40, false);
    // The released touch stays in the list for this one frame, as Ended, and is gone in the next.
    // Code that polls once a frame can therefore not miss the end.
    frame();
    ASSERT_EQ(input::touchCount(), 1);
    EXPECT_EQ(input::getTouch(0).phase, input::TouchPhase::Ended);
    frame();
    EXPECT_EQ(input::touchCount(), 0);
    synthetic::mouseMotion(10, 10); // moving with no button pressed is no touch
    frame();
    EXPECT_EQ(input::touchCount(), 0);
}

TEST_F(SdlInput, EscapeIsTheBackKey) {
    synthetic::key(input::Key::Escape, true);
    frame();
    EXPECT_TRUE(input::getKeyDown(input::Key::Escape));
    EXPECT_TRUE(input::getKey(input::Key::Escape));
    synthetic::key(input::Key::Escape, false);
    frame();
    EXPECT_TRUE(input::getKeyUp(input::Key::Escape));
    EXPECT_FALSE(input::getKey(input::Key::Escape));
}

TEST_F(SdlInput, ArrowKeysAndWheelTiltWithinOneG) {
    synthetic::key(input::Key::Right, true);
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_NEAR(input::acceleration().x, 0.5f, 0.02f); // 3 g a second for 1/6 s
    // At the same rate 40 frames would add up to 2 g, so this reading shows the limit of 1.
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_FLOAT_EQ(input::acceleration().x, 1.0f);
    synthetic::key(input::Key::Right, false);
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_FLOAT_EQ(input::acceleration().x, 0.0f);
    // Three notches give 0.75, a quarter of a g for each. Nine more would go well past 1 and are
    // cut to -1.
    synthetic::wheel(-3);
    frame();
    EXPECT_NEAR(input::acceleration().x, -0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(input::mouseScrollDelta(), -3.0f);
    synthetic::wheel(-9);
    frame();
    EXPECT_FLOAT_EQ(input::acceleration().x, -1.0f);
    const glm::vec3 g = input::acceleration();
    // Tilting turns the gravity vector and does not lengthen it: even at full tilt to the side its
    // length stays 1.
    EXPECT_NEAR(glm::length(g), 1.0f, 1e-5f);
    // One frame of the up key brings the sideways tilt straight back to level, unlike the gradual
    // change the right key makes.
    synthetic::key(input::Key::Up, true);
    frame();
    EXPECT_FLOAT_EQ(input::acceleration().x, 0.0f);
}

TEST_F(SdlInput, FocusLossCancelsTouchesAndReachesTheApp) {
    std::vector<bool> focus;
    // The list is declared before the subscription and so outlives it, which keeps the reference
    // held by the lambda valid.
    auto sub = subscribe(app::focusEvent(), [&](bool f) { focus.push_back(f); });
    synthetic::mouseButton(50, 50, true);
    frame();
    ASSERT_EQ(input::touchCount(), 1);
    synthetic::windowChange(synthetic::WindowChange::FocusLost);
    frame();
    ASSERT_EQ(input::touchCount(), 1);
    EXPECT_EQ(input::getTouch(0).phase, input::TouchPhase::Canceled);
    synthetic::mouseButton(50, 50, false); // the release after the loss is no touch of its own
    frame();
    EXPECT_EQ(input::touchCount(), 0);
    synthetic::windowChange(synthetic::WindowChange::FocusGained);
    frame();
    // One entry for each change, in order; a repeated or missing notification would fail.
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

// On the virtual clock a run repeats exactly: a focus loss from the desktop (another window opening on
// the display) cancels no touch and reaches no one; the engine's own synthetic one does (above).
TEST_F(SdlInput, TheDesktopsFocusAndVisibilityChangesDoNotReachARunOnTheVirtualClock) {
    ASSERT_TRUE(time::virtualClock());
    std::vector<bool> focus, paused;
    auto f = subscribe(app::focusEvent(), [&](bool v) { focus.push_back(v); });
    auto p = subscribe(app::pauseEvent(), [&](bool v) { paused.push_back(v); });
    synthetic::mouseButton(50, 50, true);
    frame();
    ASSERT_EQ(input::touchCount(), 1);
    // The second argument marks the change as coming from the desktop. The same FocusLost without
    // it cancels the touch in the test above.
    synthetic::windowChange(synthetic::WindowChange::FocusLost, true);
    synthetic::windowChange(synthetic::WindowChange::Minimized, true);
    frame();
    ASSERT_EQ(input::touchCount(), 1);
    EXPECT_NE(input::getTouch(0).phase, input::TouchPhase::Canceled);
    EXPECT_TRUE(focus.empty());
    EXPECT_TRUE(paused.empty());
    synthetic::mouseButton(50, 50, false);
    frame();
}

TEST_F(SdlInput, MinimizeAndRestorePauseTheAppOnceEach) {
    std::vector<bool> paused;
    auto sub = subscribe(app::pauseEvent(), [&](bool p) { paused.push_back(p); });
    synthetic::windowChange(synthetic::WindowChange::Minimized);
    // The app is already paused by the first, so the repeat must not notify a second time.
    synthetic::windowChange(synthetic::WindowChange::Minimized);
    frame();
    synthetic::windowChange(synthetic::WindowChange::Restored);
    frame();
    EXPECT_EQ(paused, (std::vector<bool>{true, false}));
}

TEST_F(SdlInput, ClosingTheWindowQuits) {
    EXPECT_FALSE(app::quitRequested());
    synthetic::quit();
    frame();
    EXPECT_TRUE(app::quitRequested());
}

TEST_F(SdlInput, ClosingTheWindowWritesTheStore) {
    const auto dir = testing_support::tempFolder("prefs-window-close");
    ASSERT_TRUE(prefs::load(dir));
    prefs::setInt("NewHighScore", 1); // never saved by hand
    // The quit is already queued when run() begins, so the loop has to end before its limit of 600
    // frames. A result of 600 would mean that the quit was not noticed.
    synthetic::quit();
    EXPECT_LT(run(600), 600);
    ASSERT_TRUE(prefs::flush()); // the save at quit goes to the background writer
    std::ifstream in(dir + "/prefs.json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"NewHighScore\""), std::string::npos) << text;
    // The store is not part of the fixture, so the test clears it itself, or the score would still
    // be there for the next one.
    prefs::reset();
}

TEST_F(SdlInput, GameControllersAreListedReadAndDetached) {
    const int pad = synthetic::attachController();
    if (pad < 0) GTEST_SKIP() << "SDL offers no virtual controller here";
    frame();
    ASSERT_EQ(input::controllers().size(), 1u);
    EXPECT_EQ(input::controllers()[0].id, pad);
    // Button 0 comes back as bit 0 of the button mask, while the d-pad button turns up as a
    // direction: right is (1, 0).
    synthetic::controllerButton(pad, 0, true);  // A
    synthetic::controllerButton(pad, 14, true); // d-pad right
    synthetic::controllerAxis(pad, 0, 1.0f);    // left stick x
    synthetic::controllerAxis(pad, 1, -1.0f);   // left stick up (SDL's y grows downwards)
    synthetic::controllerAxis(pad, 5, 1.0f);    // right trigger pulled fully
    frame();
    frame();
    const input::Controller c = input::controllers()[0];
    EXPECT_NEAR(c.rightTrigger, 1.0f, 1e-3f);
    // No event is sent for the left trigger, so this reads its resting value.
    EXPECT_LT(c.leftTrigger, 0.5f) << "a trigger at rest";
    EXPECT_TRUE(c.buttons & 1u);
    EXPECT_EQ(c.dpad, glm::vec2(1, 0));
    EXPECT_NEAR(c.leftStick.x, 1.0f, 1e-3f);
    // Sent as -1 and read as +1: the engine turns the axis round so that up is positive.
    EXPECT_NEAR(c.leftStick.y, 1.0f, 1e-3f);
    synthetic::detachController(pad);
    frame();
    EXPECT_TRUE(input::controllers().empty());
}
