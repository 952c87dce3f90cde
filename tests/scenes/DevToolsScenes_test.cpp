// The development scenes of the developer tools: both are in the table as development scenes, each
// holds its tools, two fingers on the first open the second, and the tools that live across loads
// come along once.
#include "scenes/DevToolsScenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "diagnostics/ActivityTracker.hpp"
#include "diagnostics/ActivityTrackerDumpLabel.hpp"
#include "diagnostics/ActivityTrackerGraph.hpp"
#include "diagnostics/ActivityTrackerTooltip.hpp"
#include "diagnostics/BRVDebugHelper.hpp"
#include "diagnostics/BRVDebugVariableViewer.hpp"
#include "diagnostics/DebugSceneChanger.hpp"
#include "diagnostics/DebugVersionNumber.hpp"
#include "diagnostics/DeviceLog.hpp"
#include "diagnostics/DeviceLogViewer.hpp"
#include "diagnostics/DisplayModalDebug.hpp"
#include "diagnostics/LocalClock.hpp"
#include "diagnostics/Screenshot.hpp"
#include "eng/app.hpp"
#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "eng/ui.hpp"
#include "framework/DateTimeRange.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

using devtools_scenes::kActivity;
using devtools_scenes::kDevTools;

TEST(DevToolsScenes, BothAreDevelopmentScenesOfTheTable) {
    testing_support::Harness h;
    zumi::registerScenes();
    EXPECT_TRUE(zumi::isDevelopmentScene(kDevTools));
    EXPECT_TRUE(zumi::isDevelopmentScene(kActivity));
}

TEST(DevToolsScenes, TheToolsSceneHoldsItsToolsAndItsButtonTakesAScreenshot) {
    testing_support::Harness h;
    zumi::registerScenes();
    // Time is slowed on purpose before the load, so the check for 1 below shows that the scene
    // puts it back.
    eng::time::setTimeScale(0.25f);
    ASSERT_TRUE(eng::scene::load(kDevTools));
    h.frames(2);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 1.0f);
    EXPECT_NE(BRV::Dbg::DeviceLogViewer::Instance(), nullptr);
    EXPECT_NE(BRVDebugVariableViewer::Instance(), nullptr);
    EXPECT_NE(eng::FindObjectOfType<BRVDebugHelper>(), nullptr);
    EXPECT_NE(eng::FindObjectOfType<DisplayModalDebug>(), nullptr);
    auto* version = eng::FindObjectOfType<DebugVersionNumber>();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->versionString, "2.0");
    auto* changer = eng::FindObjectOfType<DebugSceneChanger>();
    ASSERT_NE(changer, nullptr);
    // The changer's target is a build index, so it is compared with the index the scene table
    // gives the activity scene and not with a fixed number.
    EXPECT_EQ(changer->levelId, eng::scene::buildIndexOf(kActivity));
    Screenshot::TakeScreenshot(); // the scene's taker answers the static call
    EXPECT_EQ(Screenshot::ScreenshotCount(), 1);
    EXPECT_TRUE(eng::ui::devgui::lastFrameTexts().empty()); // no log yet: the viewers draw nothing
}

// Two fingers on the screen for the frame they touch down and the frame they lift.
void twoFingerTap(testing_support::Harness& h) {
    // Two finger ids are down together for one frame. The lifts are handed in after it, and the
    // frames that follow let them be seen and the scene change settle.
    eng::input::touchDown(0, {100.0f, 100.0f});
    eng::input::touchDown(1, {400.0f, 100.0f});
    h.frame();
    eng::input::touchUp(0, {100.0f, 100.0f});
    eng::input::touchUp(1, {400.0f, 100.0f});
    h.frames(3);
}

TEST(DevToolsScenes, TwoFingersMoveToTheActivitySceneWithOneCopyOfEachKeptTool) {
    testing_support::Harness h;
    // Switched on before the first load, so that load is in the trace and the check for exactly
    // one load of the tools scene can count it.
    eng::trace::keepInMemory(true);
    // The device clock is fixed, so the time in the tracking line checked below can be written out
    // literally.
    eng::app::setDeviceClock(
        [] { return LocalClock::FromLocal(*DateTimeRange::Parse("02/03/2022 14:15:00")); });
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(kDevTools));
    h.frame();
    // Logged in the first scene, so that the \"1 / 1\" found in the second one shows that the log
    // and its viewer came across.
    BRV::Dbg::DeviceLog::Log("before the change");
    // One finger is held for three frames first, to show that a long touch does not count as two
    // fingers.
    eng::input::touchDown(0, {100.0f, 100.0f});
    h.frames(3);
    EXPECT_EQ(testing_support::traced("load ActivityTrackerTest single"), 0) << "one finger changes nothing";
    // Lifted before the tap, since the tap uses finger 0 again and has to start with no finger
    // down.
    eng::input::touchUp(0, {100.0f, 100.0f});
    h.frames(2);

    twoFingerTap(h);
    EXPECT_GE(testing_support::traced("load ActivityTrackerTest single"),
              1); // once per frame the fingers stay
    // The tools scene was loaded at the start and not again, so the change went one way.
    EXPECT_EQ(testing_support::traced("load DevToolsTest single"), 1);
    EXPECT_EQ(eng::scene::active()->name, kActivity);
    EXPECT_TRUE(h.logged("Start Activity Tracking @ 02/03/2022 14:15:00"));
    EXPECT_TRUE(ActivityTracker::IsActive());
    EXPECT_EQ(eng::FindObjectsOfType<ActivityTracker>().size(), 1u); // kept across the loads
    EXPECT_EQ(eng::FindObjectsOfType<DebugVersionNumber>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<BRV::Dbg::DeviceLogViewer>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<Screenshot>().size(), 1u);

    EXPECT_NE(eng::FindObjectOfType<ActivityTrackerGraph>(), nullptr);
    EXPECT_NE(eng::FindObjectOfType<ActivityTrackerTooltip>(), nullptr);
    EXPECT_NE(eng::FindObjectOfType<ActivityTrackerDumpLabel>(), nullptr);
    EXPECT_EQ(eng::FindObjectsOfType<DebugVersionNumber>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<ActivityTracker>().size(), 1u);
    const float w = static_cast<float>(eng::input::screenWidth());
    // The graph's width stands for a day of 24 hours, so three quarters of it is 0.75 * 24 = 18,
    // the \"18:00\" looked for in the tooltip.
    eng::input::touchDown(0, {0.75f * w, 500.0f});
    h.frames(2);
    const auto& texts = eng::ui::devgui::lastFrameTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1 / 1"), texts.end()); // the viewer came along
    EXPECT_NE(std::find(texts.begin(), texts.end(), "18:00"), texts.end())  // the tooltip under the finger
        << (texts.empty() ? "" : texts.back());
    // Keeping the trace is a global switch, so it is turned off again for the tests that follow.
    eng::trace::keepInMemory(false);
}

TEST(DevToolsScenes, OverTheMenuTheDeviceLogViewerShowsTheGameSessionsLog) {
    test_player::Launch game({.toMenu = true});
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    // Loaded additively, so the menu stays open beneath the tools; the last line checks that the
    // game is still in its menu state.
    ASSERT_TRUE(eng::scene::load(kDevTools, eng::scene::LoadMode::Additive));
    game.h.frames(2);
    // Nothing is drawn before the first log line, so the texts found below come from the line
    // logged next.
    EXPECT_TRUE(eng::ui::devgui::lastFrameTexts().empty());
    BRV::Dbg::DeviceLog::Log("hello from the menu");
    BRV::Dbg::DeviceLogViewer::Instance()->expanded = true;
    game.h.frame();
    const auto& texts = eng::ui::devgui::lastFrameTexts();
    // Asserted because texts 1 and 3 are read by index: the first is the line counter and the
    // other holds the logged line.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], "1 / 1");
    EXPECT_NE(texts[3].find("hello from the menu"), std::string::npos) << texts[3];
    EXPECT_TRUE(ZMGameStateManager::IsMenu());
}

} // namespace
