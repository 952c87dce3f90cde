// The development scene of the gesture detectors: both follow a finger and report to nobody.
#include <gtest/gtest.h>

#include <algorithm>

#include "eng/input.hpp"
#include "framework/BRVSwipeControl.hpp"
#include "framework/BRVTapControl.hpp"
#include "scenes/GestureScenes.hpp"
#include "scenes/SceneTable.hpp"
#include "tests/scenes/test_player.hpp"

TEST(GesturesScene, TheDetectorsFollowAFingerAndReportToNobody) {
    // Launched with load off, so the test itself chooses the scene to open.
    test_player::Launch l({.load = false});
    const auto dev = zumi::developmentScenes();
    EXPECT_NE(std::find(dev.begin(), dev.end(), gesture_scenes::kGestures), dev.end());
    ASSERT_TRUE(eng::scene::load(gesture_scenes::kGestures));
    l.h.frames(2);
    auto* swipe = eng::FindObjectOfType<BRVSwipeControl>();
    auto* tap = eng::FindObjectOfType<BRVTapControl>();
    ASSERT_TRUE(swipe && tap);
    // The None receiver in the log is the sign that the detector has nobody to report to.
    EXPECT_TRUE(l.h.logged("BRVTapControl receiver: None"));
    eng::input::touchDown(0, {200.0f, 900.0f});
    l.h.frame();
    for (int i = 1; i <= 5; ++i) {
        // Five steps of 60 take the finger from 200 to 500, hence the swipe distance of 300 below.
        eng::input::touchMove(0, {200.0f + 60.0f * i, 900.0f});
        l.h.frame();
    }
    eng::input::touchUp(0, {500.0f, 900.0f});
    l.h.frames(2);
    EXPECT_NEAR(swipe->touchData.swipeDistance, 300.0f, 1e-3f);
    EXPECT_TRUE(swipe->touchData.couldBeSwipeHorizontal);
    // The same travel that makes a horizontal swipe rules out a tap, though the tap detector still
    // keeps the finger's last position after the release.
    EXPECT_FALSE(tap->touchData.couldBeTap);
    EXPECT_EQ(tap->touchData.currentPosition, glm::vec2(500.0f, 900.0f));
}
