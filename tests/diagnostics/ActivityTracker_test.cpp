/*
 * Checks how spans of use are recorded, joined, stored and read back, and how a label, a graph and
 * a tooltip show them. Time comes from a clock moved by hand or from ranges passed straight to
 * TrackTimeInterval. The ranges are static state of the tracker and are stored as text under the
 * key "at_test", so tests that load or track afresh within one run call ResetStatics first. The
 * development setting of the harness matters: it changes whether a pause ends a span and whether
 * graph lines are kept.
 */
#include "diagnostics/ActivityTracker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/ActivityTrackerDumpLabel.hpp"
#include "diagnostics/ActivityTrackerGraph.hpp"
#include "diagnostics/ActivityTrackerTooltip.hpp"
#include "diagnostics/DebugLines.hpp"
#include "diagnostics/LocalClock.hpp"
#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/prefs.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "support/harness.hpp"

namespace {

using Time = ActivityTracker::Time;

// A text that does not parse fails the test with that text and gives a default time, so the empty
// optional is never read.
Time at(const std::string& text) {
    auto t = DateTimeRange::Parse(text);
    EXPECT_TRUE(t.has_value()) << text;
    return t.value_or(Time{});
}

// A local clock the test moves by hand.
struct Clock {
    Clock() {
        // The function keeps the address of this object and reads the time at each call. A set
        // therefore takes effect at once, but a Clock must stay where it was made.
        eng::app::setDeviceClock([this] { return LocalClock::FromLocal(now); });
    }
    void set(const std::string& text) { now = at(text); }
    Time now = at("01/02/2017 09:00:00");
};

// The tracker in a scene, created at the clock's time.
ActivityTracker* placeTracker() {
    // The tracker starts its span as soon as it is added, before any frame, so a test that checks
    // times makes its Clock first.
    return eng::GameObject::Create("ActivityTracker")->AddComponent<ActivityTracker>();
}

TEST(ActivityTracker, AFirstRunLoadsNothingAndCreatesTheKeyEmpty) {
    testing_support::Harness h;
    Clock clock;
    placeTracker();
    EXPECT_TRUE(ActivityTracker::TimeRanges().empty());
    EXPECT_TRUE(h.logged("Loaded 0 time ranges"));
    EXPECT_TRUE(eng::prefs::hasKey("at_test"));
    // The default "missing" tells a key that holds an empty text from a key that is not there.
    EXPECT_EQ(eng::prefs::getString("at_test", "missing"), "");
    EXPECT_TRUE(ActivityTracker::IsActive());
    EXPECT_TRUE(h.logged("Start Activity Tracking @ 01/02/2017 09:00:00"));
}

// The first span, 09:58 to 10:00, is closed by the pause. The return at 10:01 leaves a gap of 60
// seconds, under the limit of 120, so the span ending at 10:05 extends the first one and a single
// range from 09:58 to 10:05 remains.
TEST(ActivityTracker, ComingBackWithinTwoMinutesExtendsTheSpan) {
    testing_support::Harness h;
    Clock clock;
    clock.set("01/02/2017 09:58:00");
    placeTracker();
    clock.set("01/02/2017 10:00:00");
    eng::app::notifyPause(true);
    clock.set("01/02/2017 10:01:00");
    eng::app::notifyPause(false);
    clock.set("01/02/2017 10:05:00");
    eng::app::notifyPause(true);
    ASSERT_EQ(ActivityTracker::TimeRanges().size(), 1u);
    EXPECT_EQ(ActivityTracker::TimeRanges()[0].ToString(), "01/02/2017 09:58:00|01/02/2017 10:05:00");
    EXPECT_EQ(eng::prefs::getString("at_test"), "01/02/2017 09:58:00|01/02/2017 10:05:00");
    EXPECT_TRUE(h.logged("Stop Activity Tracking @ 01/02/2017 10:05:00"));
    // The 240 is the length of the new span in seconds, 10:01 to 10:05, not the gap of 60 seconds
    // that decided the joining.
    EXPECT_TRUE(h.logged("Interval duration: 240 < 120  ( 00:04:00)01/02/2017 10:01:00,01/02/2017 10:05:00"));
}

TEST(ActivityTracker, OnlyAGapOverZeroAndUnderTheBiasExtendsTheLastRange) {
    struct Case {
        int gapSeconds;
        std::size_t ranges;
    };
    // Both limits are exclusive: 1 and 119 join, 0 and 120 do not. A negative gap, where the new
    // span starts before the last one ended, also gives a range of its own.
    const std::vector<Case> cases = {{1, 1}, {119, 1}, {120, 2}, {0, 2}, {-30, 2}, {600, 2}};
    for (const Case& c : cases) {
        testing_support::Harness h;
        // The ranges are static, so without this each case would add to those of the case before.
        ActivityTracker::ResetStatics();
        const Time start = at("05/06/2020 12:00:00"), end = at("05/06/2020 12:10:00");
        ActivityTracker::TrackTimeInterval(start, end);
        const Time next = end + std::chrono::seconds(c.gapSeconds);
        ActivityTracker::TrackTimeInterval(next, next + std::chrono::minutes(5));
        ASSERT_EQ(ActivityTracker::TimeRanges().size(), c.ranges) << "gap " << c.gapSeconds;
        // Holds for both outcomes. With a gap of 119 the next span runs from 12:11:59 to 12:16:59,
        // and the one joined range ends at 12:16:59 as well.
        EXPECT_EQ(ActivityTracker::TimeRanges().back().end, next + std::chrono::minutes(5));
    }
}

TEST(ActivityTracker, TheStoredTextReadsBackAndALoadAppends) {
    testing_support::Harness h;
    ActivityTracker::TrackTimeInterval(at("01/02/2017 10:00:00"), at("01/02/2017 11:00:00"));
    ActivityTracker::TrackTimeInterval(at("01/03/2017 08:00:00"), at("01/03/2017 08:30:00"));
    ActivityTracker::Save();
    const std::string stored = eng::prefs::getString("at_test");
    // A bar separates start and end, a star separates ranges.
    EXPECT_EQ(stored, "01/02/2017 10:00:00|01/02/2017 11:00:00*01/03/2017 08:00:00|01/03/2017 08:30:00");
    // Clears the ranges in memory but not the stored text, as if the game had been started again.
    ActivityTracker::ResetStatics();
    ActivityTracker::Load();
    ASSERT_EQ(ActivityTracker::TimeRanges().size(), 2u);
    EXPECT_EQ(ActivityTracker::GetSaveString(), stored);
    EXPECT_TRUE(h.logged("Loaded 2 time ranges"));
    ActivityTracker::Load();
    // Load adds to what is there and neither replaces nor merges, so the same two ranges are now
    // held twice.
    EXPECT_EQ(ActivityTracker::TimeRanges().size(), 4u);
}

TEST(ActivityTracker, AStoredPieceThatDoesNotReadIsLoggedSkippedAndKept) {
    struct Case {
        std::string stored;
        std::size_t ranges;
    };
    const std::string good = "01/02/2017 10:00:00|01/02/2017 11:00:00";
    // A piece fails for a missing bar, another date format, an impossible date or empty ends. In
    // the last case the star leaves an empty piece behind it, which counts as unread too.
    const std::vector<Case> cases = {
        {"no bar here*" + good, 1},
        {good + "*02.01.2017 10:00|02.01.2017 11:00", 1},
        {good + "*13/45/2017 10:00:00|01/02/2017 11:00:00*" + good, 2},
        {"|", 0},
        {good + "*", 1},
    };
    for (const Case& c : cases) {
        testing_support::Harness h;
        ActivityTracker::ResetStatics();
        eng::prefs::setString("at_test", c.stored);
        ActivityTracker::Load();
        EXPECT_EQ(ActivityTracker::TimeRanges().size(), c.ranges) << c.stored;
        EXPECT_TRUE(h.logged("ActivityTracker: a stored time range does not read")) << c.stored;
        ActivityTracker::Save();
        // Unread pieces are written back as they were, so loading and saving does not change the
        // text by a character.
        EXPECT_EQ(eng::prefs::getString("at_test"), c.stored) << "the stored text is not lost";
    }
}

// The unread pieces keep their places around the range that was read, and the new span goes to the
// end. It starts days after the last range, so it cannot be joined to it.
TEST(ActivityTracker, NewSpansAreWrittenAfterTheUnreadPiecesInTheirPlaces) {
    testing_support::Harness h;
    eng::prefs::setString("at_test", "bad*01/02/2017 10:00:00|01/02/2017 11:00:00*worse");
    ActivityTracker::Load();
    ActivityTracker::TrackTimeInterval(at("01/05/2017 10:00:00"), at("01/05/2017 10:10:00"));
    EXPECT_EQ(ActivityTracker::GetSaveString(),
              "bad*01/02/2017 10:00:00|01/02/2017 11:00:00*worse*01/05/2017 10:00:00|01/05/2017 10:10:00");
}

TEST(ActivityTracker, TheDevelopmentEnvironmentIgnoresFocusButAQuitAlwaysSaves) {
    testing_support::Harness h(eng::EngineConfig{.development = true});
    Clock clock;
    ActivityTracker* tracker = placeTracker();
    clock.set("01/02/2017 09:30:00");
    // The pause is ignored here: tracking goes on and no range appears. The span is closed only by
    // the quit, so it runs from the clock's first time, 09:00, to 09:30.
    eng::app::notifyPause(true);
    EXPECT_TRUE(ActivityTracker::IsActive());
    EXPECT_TRUE(ActivityTracker::TimeRanges().empty());
    tracker->OnApplicationQuit();
    EXPECT_FALSE(ActivityTracker::IsActive());
    EXPECT_EQ(eng::prefs::getString("at_test"), "01/02/2017 09:00:00|01/02/2017 09:30:00");
}

TEST(ActivityTracker, ASecondTrackerRemovesItselfAndTheSpanIsTrackedOnce) {
    testing_support::Harness h;
    Clock clock;
    placeTracker();
    placeTracker();
    // The second tracker is gone once this frame has run.
    h.frame();
    EXPECT_EQ(eng::FindObjectsOfType<ActivityTracker>().size(), 1u);
    EXPECT_EQ(testing_support::countLogged("Loaded 0 time ranges"), 1);
    clock.set("01/02/2017 09:10:00");
    eng::app::notifyPause(true);
    // Two active trackers would show up here. The second report of 09:00 to 09:10 would start 600
    // seconds before the last range ended, and such a negative gap adds a range.
    EXPECT_EQ(ActivityTracker::TimeRanges().size(), 1u);
}

TEST(ActivityTrackerDumpLabel, ShowsEveryRangeOnALineWhenItStarts) {
    testing_support::Harness h;
    // The ranges are in place before the label is, because it writes its text when it starts.
    ActivityTracker::TrackTimeInterval(at("01/02/2017 10:00:00"), at("01/02/2017 11:00:00"));
    ActivityTracker::TrackTimeInterval(at("01/03/2017 08:00:00"), at("01/03/2017 08:30:00"));
    auto* go = eng::GameObject::Create("Dump");
    go->AddComponent<eng::ui::Canvas>();
    auto* text = go->AddComponent<eng::ui::Text>();
    go->AddComponent<ActivityTrackerDumpLabel>();
    h.frame();
    // Each range ends with a line end, the last one included.
    EXPECT_EQ(text->text,
              "01/02/2017 10:00:00|01/02/2017 11:00:00\n01/03/2017 08:00:00|01/03/2017 08:30:00\n");
}

// An orthographic main camera looking at the origin.
eng::render::Camera* mainCamera() {
    auto* go = eng::GameObject::Create("Cam");
    // The graph looks for its camera by this tag; without one it draws nothing, as a test below
    // shows.
    go->tag = "MainCamera";
    go->transform().localPosition = {0.0f, 0.0f, -10.0f};
    auto* cam = go->AddComponent<eng::render::Camera>();
    cam->orthographic = true;
    return cam;
}

TEST(ActivityTrackerGraph, MapsTheTimeOfDayAcrossTheScreen) {
    testing_support::Harness h;
    const float w = static_cast<float>(eng::input::screenWidth());
    EXPECT_FLOAT_EQ(ActivityTrackerGraph::DateTimeToViewportX(at("01/02/2017 00:00:00")), 0.0f);
    // The 59 seconds have no effect, as only the hour and the minute count. The results are in
    // pixels: on a screen 1080 wide, 18:30 lies at 18.5 / 24 * 1080 = 832.5.
    EXPECT_FLOAT_EQ(ActivityTrackerGraph::DateTimeToViewportX(at("07/09/2019 12:00:59")), 0.5f * w);
    EXPECT_FLOAT_EQ(ActivityTrackerGraph::DateTimeToViewportX(at("01/02/2017 18:30:00")), 18.5f / 24.0f * w);
}

TEST(ActivityTrackerGraph, DrawsALineAndTwoTicksForEachRangeInTheDevelopmentEnvironment) {
    testing_support::Harness h(eng::EngineConfig{.development = true});
    mainCamera();
    ActivityTracker::TrackTimeInterval(at("01/02/2017 06:00:00"), at("01/02/2017 12:00:00"));
    // Start and end fall in the same minute and so on the same x. The range is logged but adds no
    // line, which leaves the three lines of the first range.
    ActivityTracker::TrackTimeInterval(at("01/03/2017 08:00:00"), at("01/03/2017 08:00:30")); // one x: none
    eng::GameObject::Create("Graph")->AddComponent<ActivityTrackerGraph>();
    h.frame();
    EXPECT_TRUE(h.logged("01/02/2017 06:00:00|01/02/2017 12:00:00"));
    EXPECT_TRUE(h.logged("01/03/2017 08:00:00|01/03/2017 08:00:30"));
    const auto lines = DebugLines::Showing();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].from.y, lines[0].to.y, 1e-4f);
    EXPECT_LT(lines[0].from.x, lines[0].to.x);
    // The order is the line, the tick at its start, then the tick at its end. A tick goes down ten
    // units from the point it marks.
    EXPECT_NEAR(lines[1].from.y - lines[1].to.y, 10.0f, 1e-4f);
    EXPECT_EQ(lines[1].from, lines[0].from);
    EXPECT_EQ(lines[2].from, lines[0].to);
    h.seconds(61.0f);
    EXPECT_EQ(DebugLines::Showing().size(), 2u); // the ticks stay ten minutes, the line one
}

// Without the development setting the range is still logged, but no line is kept even though a
// main camera is there.
TEST(ActivityTrackerGraph, OnADeviceNothingIsKept) {
    testing_support::Harness h;
    mainCamera();
    ActivityTracker::TrackTimeInterval(at("01/02/2017 06:00:00"), at("01/02/2017 12:00:00"));
    eng::GameObject::Create("Graph")->AddComponent<ActivityTrackerGraph>();
    h.frame();
    EXPECT_TRUE(h.logged("01/02/2017 06:00:00|01/02/2017 12:00:00"));
    EXPECT_TRUE(DebugLines::Showing().empty());
}

// A missing camera is not an error for the scene: the graph logs it and goes on without lines.
TEST(ActivityTrackerGraph, WithoutAMainCameraARangeIsLoggedAndNotDrawn) {
    testing_support::Harness h(eng::EngineConfig{.development = true});
    ActivityTracker::TrackTimeInterval(at("01/02/2017 06:00:00"), at("01/02/2017 12:00:00"));
    eng::GameObject::Create("Graph")->AddComponent<ActivityTrackerGraph>();
    h.frame();
    EXPECT_TRUE(DebugLines::Showing().empty());
    EXPECT_TRUE(h.logged("ActivityTrackerGraph: no main camera"));
}

TEST(ActivityTrackerTooltip, ReadsTheTimeOfDayAtItsScreenX) {
    struct Case {
        float x;
        const char* text;
    };
    // At a width of 1080 an hour takes 45 pixels, so 472.5 is 10.5 hours, or 10:30. At -20 the
    // value is -0.44 hours: the hour is held at 0, while the part above the next lower whole hour,
    // 0.56, gives 33 minutes. At 1100 it is 24.44: the hour stays 24 and 26.7 minutes round to 27.
    const std::vector<Case> cases = {
        {0.0f, "00:00"},
        {540.0f, "12:00"},
        {1080.0f, "24:00"},
        {472.5f, "10:30"},
        // Off the screen the hour and the minute are clamped each on its own, as the tooltip reads them.
        {-20.0f, "00:33"},
        {1100.0f, "24:27"}};
    for (const Case& c : cases)
        EXPECT_EQ(ActivityTrackerTooltip::TimeText(c.x, 1080.0f), c.text) << c.x;
}

TEST(ActivityTrackerTooltip, FollowsTheTouchAndShowsItsTimeInABox) {
    testing_support::Harness h;
    mainCamera();
    auto* tip = eng::GameObject::Create("Tooltip")->AddComponent<ActivityTrackerTooltip>();
    tip->depth = 10.0f;
    h.frame();
    const float w = static_cast<float>(eng::input::screenWidth());
    // Three quarters of the width is three quarters of the day, hence 18:00 below on a screen of
    // whatever width.
    eng::input::touchDown(0, {w * 0.75f, 300.0f});
    h.frames(2);
    const auto& texts = eng::ui::devgui::lastFrameTexts();
    // Two frames have run since the touch, but the list holds the texts of the last one only, so a
    // single box is expected.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "18:00");
}

} // namespace
