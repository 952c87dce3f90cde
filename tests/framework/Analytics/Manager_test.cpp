// The analytics entry point and the game session record: a notification that opens the app is logged
// as the event "Notification" once Init has run, the session's clock around pauses and its end, and the
// IsPaused switch. Headless; the session reads a clock the test sets.
#include <gtest/gtest.h>

#include <chrono>

#include "eng/app.hpp"
#include "eng/trace.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/Notify/NotificationHub.hpp"
#include "support/harness.hpp"

namespace {

using namespace BRV::Analytics;

// A notification as the notification layer reports it.
class OpenedNotification : public BRV::Notify::INotification {
  public:
    std::string ToString() const override {
        return "BRVNotification: Body:Lives are back, Action:play, Time:x";
    }
    // Ignores the filter and answers with the same two pairs, so the tests can name both exact
    // values and the exact size.
    SegmentationMap GetSegmentationData(const std::vector<std::string>&) override {
        SegmentationMap m = SegmentationMap::object();
        m["name"] = "lives_recovered";
        m["response_time"] = "< 1 min";
        return m;
    }
    // Forwards to the plain form, so whichever of the two the manager asks, it gets the same
    // pairs.
    SegmentationMap GetSegmentationDataWithFilter(const std::vector<std::string>& f) override {
        return GetSegmentationData(f);
    }
};

// Raises the same notification before and after Init. The first raise must leave the counter at 0,
// and the second must bring it to 1 although Init ran twice.
TEST(AnalyticsManager, ANotificationOpeningTheAppIsLoggedOnceInitHasRun) {
    testing_support::Harness h;
    eng::trace::keepInMemory(true);
    OpenedNotification n;
    BRV::Notify::NotificationHub::OnNotificationOpen.raise(n);
    EXPECT_EQ(Manager::eventsLogged, 0) << "nothing listens before start-up";

    Manager::Init();
    Manager::Init(); // a second start-up keeps one subscription
    BRV::Notify::NotificationHub::OnNotificationOpen.raise(n);
    EXPECT_EQ(Manager::eventsLogged, 1);
    EXPECT_EQ(Manager::lastEventName, "Notification");
    EXPECT_EQ(Manager::lastSegmentation["name"], "lives_recovered");
    EXPECT_EQ(Manager::lastSegmentation["response_time"], "< 1 min");
    EXPECT_TRUE(h.logged("LogNotification: BRVNotification: Body:Lives are back, Action:play, Time:x"));
    // The log line counts deliveries as well: a doubled subscription would have written it twice
    // for the one raise, and a listener before Init would have added another.
    EXPECT_EQ(testing_support::countLogged("LogNotification: "), 1);
}

// Calls LogNotification directly, without Init or a raise, to separate what it does itself from
// the subscription.
TEST(AnalyticsManager, LogNotificationMergesTheNotificationEvenWithoutTheEvent) {
    testing_support::Harness h;
    OpenedNotification n;
    Manager::LogNotification(n);
    EXPECT_EQ(Manager::lastEventName, "Notification");
    // Exactly the notification's own two pairs; nothing else is added to the event.
    EXPECT_EQ(Manager::lastSegmentation.size(), 2u);
    Manager::LogEvents = false;
    Manager::LogNotification(n);
    // The count stays at the 1 of the first call, while the text line is written in both, hence
    // the 2 below. LogEvents therefore stops the event, not the log line.
    EXPECT_EQ(Manager::eventsLogged, 1) << "with logging off nothing goes to the back-ends";
    EXPECT_EQ(testing_support::countLogged("LogNotification: "), 2);
}

TEST(AnalyticsManager, TheThreeLogEventFormsBuildTheirEvents) {
    testing_support::Harness h;
    Manager::LogEvent("score", 120.0f, 1);
    EXPECT_EQ(Manager::lastEventName, "score");
    // This form takes no contributors, so the segmentation is empty rather than left over from an
    // earlier event.
    EXPECT_TRUE(Manager::lastSegmentation.empty());
    OpenedNotification n;
    Manager::LogEvent("opened", {&n});
    EXPECT_EQ(Manager::lastSegmentation["name"], "lives_recovered");
    Event e("custom");
    // Uses a key the notification also supplies, so the two values collide when the contributor is
    // merged.
    e.AddSegmentationData("name", "mine");
    Manager::LogEvent(e, {&n});
    EXPECT_EQ(Manager::lastSegmentation["name"], "lives_recovered") << "the contributor comes last and wins";
    EXPECT_EQ(Manager::eventsLogged, 3);
}

// Runs the session against a clock that moves only through advance(), so durations are exact and
// no test has to wait.
class SessionClock : public ::testing::Test {
  protected:
    void SetUp() override {
        // Starts 438,000 hours (50 years of 365 days) after the clock's epoch, a fixed point well
        // away from zero.
        clock = GameSession::Clock::time_point{} + std::chrono::hours(24 * 365 * 50);
        // The lambda reads the member at each call, so advance() takes effect without installing
        // the clock again. It holds `this`, so it must not be called once the fixture is gone.
        eng::app::setDeviceClock([this] { return clock; });
    }
    void advance(double s) {
        // Converts fractional seconds to the clock's own tick, cutting off what is finer. The
        // tests compare durations with a tolerance of 1e-6 for that reason.
        clock += std::chrono::duration_cast<GameSession::Clock::duration>(std::chrono::duration<double>(s));
    }
    testing_support::Harness h;
    GameSession::Clock::time_point clock;
};

// Ends the session while it is still paused. The 8 seconds of play count as active, and the 100
// seconds after the pause go only into the whole duration: 8 + 100 = 108.
TEST_F(SessionClock, EndingAPausedSessionAddsNothingSinceThePause) {
    auto s = GameSession::Create();
    s->Start("play");
    advance(8);
    s->Pause();
    advance(100);
    s->End("quit", false);
    EXPECT_NEAR(s->sessionActiveDuration.count(), 8.0, 1e-6);
    // 8 active seconds fall into the ten-second group 0-9. The filter names no real key, yet the
    // pair is still there, so it does not narrow the result.
    EXPECT_EQ(s->GetSegmentationDataWithFilter({"ignored"})["active_duration"], "0-9");
    EXPECT_EQ(s->GetSegmentationData({})["end_action"], "quit");
    EXPECT_NEAR(s->sessionDuration().count(), 108.0, 1e-6);
}

// 5 seconds before the switch and 7 after it make 12 active seconds, and the 20 between are left
// out. The interruption count stays 0, whereas a PauseSession and UnpauseSession pair brings it to
// 1 in the static-forms test.
TEST_F(SessionClock, TheIsPausedSwitchKeepsTheClockButCountsNoInterruption) {
    auto s = GameSession::Create();
    s->Start("restart");
    advance(5);
    s->IsPaused(true);
    s->IsPaused(true); // its current value: nothing
    advance(20);
    s->IsPaused(false);
    advance(7);
    s->Unpause(); // not paused: nothing
    s->End("complete", true);
    EXPECT_EQ(s->sessionInterruptCount, 0);
    EXPECT_NEAR(s->sessionActiveDuration.count(), 12.0, 1e-6);
    EXPECT_EQ(s->GetSegmentationData({})["active_duration"], "10-19");
}

TEST_F(SessionClock, TheSegmentationHoldsTheFiveWrittenKeys) {
    auto s = GameSession::Create();
    s->Start("play");
    advance(31);
    s->End("complete", true);
    const SegmentationMap seg = s->GetSegmentationData({});
    // The size together with the key loop below proves the set is exactly these five keys, so
    // adding a key to the session's segmentation means changing both.
    EXPECT_EQ(seg.size(), 5u);
    for (const char* key :
         {"end_action", "start_time", "active_duration", "best_score", "total_session_count"})
        EXPECT_TRUE(seg.contains(key)) << key;
    EXPECT_EQ(seg["active_duration"], "30-39");
    EXPECT_TRUE(seg["start_time"].is_number_integer());
    // The start time is reported as an hour of the day. Only its range is checked, not one
    // particular hour.
    EXPECT_GE(seg["start_time"].get<int>(), 0);
    EXPECT_LE(seg["start_time"].get<int>(), 23);
}

TEST_F(SessionClock, TheStaticFormsActOnTheCurrentSession) {
    GameSession::PauseSession(); // no session: nothing
    GameSession::StartSession("play");
    // Kept so that the session can still be read after EndSession and compared with whatever is
    // current later.
    auto s = GameSession::CurrentGameSession;
    ASSERT_NE(s, nullptr);
    advance(10);
    GameSession::PauseSession();
    advance(60);
    GameSession::UnpauseSession();
    advance(5);
    GameSession::EndSession("complete", false);
    // 10 seconds before the pause and 5 after it; the 60 paused seconds do not count.
    EXPECT_NEAR(s->sessionActiveDuration.count(), 15.0, 1e-6);
    EXPECT_EQ(s->sessionInterruptCount, 1);
    EXPECT_EQ(GameSession::CurrentGameSession, s) << "the last session stays current after it ends";
    // The session is still current but already ended, so this second call logs the line below and
    // leaves the total at 1.
    GameSession::EndSession("complete", false);
    EXPECT_TRUE(h.logged("GameSession - There is not active GameSession"));
    EXPECT_EQ(GameSession::TotalGameCount(), 1) << "an ended session is not ended twice";
    GameSession::StartSession("restart");
    EXPECT_NE(GameSession::CurrentGameSession, s) << "a new game gets a new session";
}

} // namespace
