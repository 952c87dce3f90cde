// The input model: touch phases frame by frame, one-frame taps, cancelling, keys and tilt.
#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "support/harness.hpp"

using namespace eng;
using input::TouchPhase;

namespace {
// Feeds touches, keys and tilt into the input model and reads them back frame by frame. What is
// fed in between two frames is queued, and the next frame turns it into at most one phase step per
// touch. An ended or cancelled touch stays visible for one frame and is then gone.
TouchPhase phase0() { return input::getTouch(0).phase; }
} // namespace

TEST(Input, TouchGoesThroughItsPhasesOneFrameEach) {
    testing_support::Harness h;
    input::touchDown(0, {100, 200});
    EXPECT_EQ(input::touchCount(), 0); // takes effect at the next frame
    h.frame();
    ASSERT_EQ(input::touchCount(), 1);
    EXPECT_EQ(phase0(), TouchPhase::Began);
    h.frame();
    EXPECT_EQ(phase0(), TouchPhase::Stationary);
    input::touchMove(0, {110, 200});
    // The two moves are merged into one step: from (100, 200) to (130, 205) gives a delta of (30,
    // 5).
    input::touchMove(0, {130, 205});
    h.frame();
    EXPECT_EQ(phase0(), TouchPhase::Moved);
    EXPECT_EQ(input::getTouch(0).deltaPosition, glm::vec2(30, 5));
    EXPECT_EQ(input::getTouch(0).position, glm::vec2(130, 205));
    input::touchUp(0, {130, 205});
    h.frame();
    EXPECT_EQ(phase0(), TouchPhase::Ended);
    h.frame();
    EXPECT_EQ(input::touchCount(), 0);
}

TEST(Input, PressAndReleaseInOneFrameShowsBeganThenEnded) {
    testing_support::Harness h;
    input::touchDown(0, {5, 5});
    // Both events arrive before a frame has run. The release is held back one frame, so that code
    // looking once per frame still sees Began.
    input::touchUp(0, {5, 5});
    h.frame();
    EXPECT_EQ(phase0(), TouchPhase::Began);
    h.frame();
    EXPECT_EQ(phase0(), TouchPhase::Ended);
    h.frame();
    EXPECT_EQ(input::touchCount(), 0);
}

TEST(Input, FocusLossCancelsEveryTouch) {
    testing_support::Harness h;
    input::touchDown(0, {1, 1});
    input::touchDown(1, {2, 2});
    h.frame();
    input::cancelTouches();
    h.frame();
    // The cancelled touches are still listed for this frame, so that readers can react to the
    // Canceled phase.
    ASSERT_EQ(input::touchCount(), 2);
    EXPECT_EQ(input::getTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input::getTouch(1).phase, TouchPhase::Canceled);
    h.frame();
    EXPECT_EQ(input::touchCount(), 0);
    // An index with no touch gives a touch whose finger id is 0 and logs an error.
    EXPECT_EQ(input::getTouch(3).fingerId, 0);
    EXPECT_TRUE(h.logged("out of bounds"));
}

TEST(Input, PressedKeyIsDownForOneFrameAndTiltIsKept) {
    testing_support::Harness h;
    // One call makes a whole key press: down in the next frame, up in the one after, without a
    // separate release.
    input::pressKey(input::Key::Escape);
    h.frame();
    EXPECT_TRUE(input::getKeyDown(input::Key::Escape));
    EXPECT_TRUE(input::getKey(input::Key::Escape));
    h.frame();
    EXPECT_FALSE(input::getKey(input::Key::Escape));
    EXPECT_TRUE(input::getKeyUp(input::Key::Escape));
    input::setAcceleration({0.5f, 0, -1});
    h.frame();
    EXPECT_FLOAT_EQ(input::acceleration().x, 0.5f);
    EXPECT_EQ(input::keyFromName("escape"), input::Key::Escape);
    EXPECT_EQ(input::keyFromName("F12"), input::Key::F12);
    // An unknown name gives None.
    EXPECT_EQ(input::keyFromName("nope"), input::Key::None);
}
