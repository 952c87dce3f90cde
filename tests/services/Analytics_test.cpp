/*
 * Checks the path from play to a reported event: values are grouped into range labels, a game
 * session measures its active time and turns into segmentation data, and the analytics manager
 * merges that data into an event. The session tests share static state, namely the current
 * session, the counters and the last event, so they run in a fixture with a harness and a clock
 * moved by hand. Score thresholds are tested as plain objects without either. The last tests show
 * that the publisher layer and the social analytics create their scene objects on first use.
 */
#include "framework/Analytics/GameSession.hpp"

#include <gtest/gtest.h>

#include "eng/app.hpp"
#include "eng/prefs.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/Analytics/Util.hpp"
#include "services/FBook/FBAnalytics.hpp"
#include "services/Social/BRVScoreThreshold.hpp"
#include "services/publisher/Fernhub.hpp"
#include "support/harness.hpp"

namespace {

using namespace BRV::Analytics;

// The number n, the group size g and the lower limit min go in, and text is the label expected
// back.
struct RangeCase {
    int n, g, min;
    const char* text;
};

// The group starts at n rounded down to a multiple of g: 73 with 50 gives 50, and 50 + 50 - 1 = 99
// ends it. A number equal to the limit (0 with 0, 30 with 30) stands alone, as does any number
// when the group size is 0 or 1.
TEST(AnalyticsUtil, GroupAsRangeTable) {
    const RangeCase cases[] = {{23, 10, 0, "20-29"},    {7, 1, 0, "7"}, {0, 10, 0, "0"},
                               {100, 50, 0, "100-149"}, {5, 0, 0, "5"}, {73, 50, 0, "50-99"},
                               {30, 10, 30, "30"}};
    for (const auto& c : cases)
        EXPECT_EQ(Util::GroupAsRange(c.n, c.g, c.min), c.text) << c.n << "/" << c.g;
    // 3.7 / 0.5 is 7.4, rounded down to 7, so the group starts at 3.50. Unlike the whole numbers,
    // the upper end is the start of the next group, with nothing subtracted.
    EXPECT_EQ(Util::GroupAsDecimalRange(3.7f, 0.5f, 0.0f), "3.50 - 4.00");
    EXPECT_EQ(Util::GroupAsDecimalRange(1234.5f, 1000.0f, 0.0f), "1,000.00 - 2,000.00");
    // Below the limit of 1.0 the value is given as it is, with two decimals and no range.
    EXPECT_EQ(Util::GroupAsDecimalRange(0.25f, 0.5f, 1.0f), "0.25");
}

TEST(AnalyticsEvent, LastValueWinsAndInlinePairs) {
    testing_support::Harness h;
    Event e("score");
    EXPECT_FALSE(e.UsesSum);
    e.AddSegmentationData("score", 1);
    e.AddSegmentationData("score", 2);
    EXPECT_EQ(e.Segmentation["score"], 2);
    // Read as pairs: a/1, a/"x", 7/true. The repeated key keeps its last value, and the number 7
    // becomes the text key "7".
    e.AddSegmentationDataInline({"a", 1, "a", "x", 7, true});
    EXPECT_EQ(e.Segmentation["a"], "x");
    EXPECT_EQ(e.Segmentation["7"], true);
    e.AddSegmentationDataInline({"odd"});
    EXPECT_TRUE(h.logged("odd segmentation list"));
    Event s("sum", 2.5f, 3);
    EXPECT_TRUE(s.UsesSum);
    EXPECT_FLOAT_EQ(s.Sum(), 2.5f);
    EXPECT_EQ(s.Count, 3);
}

class GameSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests measure differences, so the start only has to be fixed. Time stands still
        // until a test calls advance.
        clock = GameSession::Clock::time_point{} + std::chrono::hours(24 * 365 * 50);
        eng::app::setDeviceClock([this] { return clock; });
    }
    // The clock function holds this fixture's address, so it is taken back before the fixture is
    // destroyed.
    void TearDown() override { eng::app::setDeviceClock(nullptr); }
    // The cast cuts to whole clock ticks, which is why the durations are compared with a small
    // tolerance.
    void advance(double s) {
        clock += std::chrono::duration_cast<GameSession::Clock::duration>(std::chrono::duration<double>(s));
    }
    testing_support::Harness h;
    GameSession::Clock::time_point clock;
};

TEST_F(GameSessionTest, ActiveDurationLeavesOutThePause) {
    auto s = GameSession::Create();
    EXPECT_EQ(GameSession::CurrentGameSession, s);
    s->Start("play");
    advance(10);
    s->Pause();
    advance(60);
    s->Unpause();
    advance(5);
    s->End("complete", true);
    // 10 s before the pause and 5 s after it; the 60 s between them are left out.
    EXPECT_NEAR(s->sessionActiveDuration.count(), 15.0, 1e-6);
    EXPECT_EQ(s->sessionInterruptCount, 1);
    EXPECT_TRUE(s->IsCompleted);
    auto seg = s->GetSegmentationData({});
    // 15 s of active time, reported as a group of ten.
    EXPECT_EQ(seg["active_duration"], "10-19");
    EXPECT_EQ(seg["end_action"], "complete");
    EXPECT_EQ(seg["best_score"], true);
    EXPECT_EQ(seg["total_session_count"], 1);
    EXPECT_TRUE(h.logged("GameSessionEnd: ActiveTime... 15"));
    EXPECT_EQ(GameSession::TotalGameCount(), 1);
    // The whole span, 10 + 60 + 5, with the pause included. It can be read here because the
    // session has ended.
    EXPECT_NEAR(s->sessionDuration().count(), 75.0, 1e-6);
}

TEST_F(GameSessionTest, TwoPausesCountTwiceStopTheClockOnce) {
    auto s = GameSession::Create();
    s->Start("play");
    advance(4);
    s->Pause();
    advance(3);
    s->Pause();
    advance(3);
    // Ends while still paused. Only the 4 s before the first pause count: neither the second pause
    // nor the end may add the 6 s that followed.
    s->End("quit", false);
    EXPECT_EQ(s->sessionInterruptCount, 2);
    EXPECT_NEAR(s->sessionActiveDuration.count(), 4.0, 1e-6);
}

TEST_F(GameSessionTest, StaticFormsAndCounters) {
    GameSession::EndSession("x", false);
    EXPECT_TRUE(h.logged("GameSession - There is not active GameSession"));
    GameSession::StartSession("play");
    // The second start is refused with a log line, and the session count of 1 further down shows
    // that it did not count.
    GameSession::StartSession("play");
    EXPECT_TRUE(h.logged("GameSession - A session is already active."));
    (void)GameSession::CurrentGameSession->sessionDuration();
    EXPECT_TRUE(h.logged("GameSession.sessionDuration cannot be accessed, the session is still active"));
    GameSession::EndSession("complete", false);
    EXPECT_EQ(GameSession::TotalSessionCount(), 1);
    // Init starts a new run of the app: the session count goes to 0 and the current session is
    // dropped, while the count of games stays.
    Manager::Init();
    EXPECT_EQ(GameSession::TotalSessionCount(), 0);
    EXPECT_EQ(GameSession::TotalGameCount(), 1);
    EXPECT_EQ(GameSession::CurrentGameSession, nullptr);
}

TEST_F(GameSessionTest, LogGameSessionMergesTheSession) {
    auto s = GameSession::Create();
    s->Start("play");
    s->End("complete", false);
    Manager::LogGameSession(*s);
    EXPECT_EQ(Manager::lastEventName, "GameSession");
    EXPECT_EQ(Manager::lastSegmentation["end_action"], "complete");
}

TEST(BRVScoreThreshold, CompletesOnceOnAnUpwardCrossing) {
    int calls = 0;
    BRVScoreThreshold t(10, [&](BRVScoreThreshold&) { ++calls; });
    t.Check(5, 9);
    EXPECT_EQ(calls, 0);
    // Reaching the score is enough; it need not be passed.
    t.Check(9, 10);
    EXPECT_EQ(calls, 1);
    // Crosses 10 again, but a completed threshold does not call back a second time.
    t.Check(5, 20);
    EXPECT_EQ(calls, 1);
    BRVScoreThreshold down(10, [&](BRVScoreThreshold&) { ++calls; });
    down.Check(20, 5);
    EXPECT_FALSE(down.IsCompleted());
    // The old score already stands on the threshold, and the upward step still completes it. The
    // fall from 20 to 5 before it did not.
    down.Check(10, 11);
    EXPECT_TRUE(down.IsCompleted());
}

TEST(BRVScoreThresholdSet, RemovesCompletedInOrder) {
    std::vector<int> order;
    BRVScoreThresholdSet set;
    set.Add(
        std::make_shared<BRVScoreThreshold>(5, [&](BRVScoreThreshold& t) { order.push_back(t.Score()); }));
    set.Add(std::make_shared<BRVPlayerScoreThreshold>(
        8, std::string("Bob"), [&](BRVScoreThreshold& t) { order.push_back(t.Score()); }));
    set.Add(std::make_shared<BRVScoreThreshold>(50, nullptr));
    // One step from 0 to 10 passes both 5 and 8. They call back in the order they were added and
    // leave the set, while 50 stays for later checks.
    set.Check(0, 10);
    EXPECT_EQ(order, (std::vector<int>{5, 8}));
    EXPECT_EQ(set.scoreThresholds.size(), 1u);
    // The empty optional is written with its type to pick the constructor that takes a profile
    // rather than a name; without a profile the default name is used.
    BRVPlayerScoreThreshold named(1, std::optional<BRV::Social::Game::UserProfile>{}, nullptr);
    EXPECT_EQ(named.Username(), "PlayerName");
}

TEST(Fernhub, CreatesTheLayerOnceAndAgainAfterItIsDestroyed) {
    testing_support::Harness h;
    Fernhub::SetIconSize(Fernhub::IconSize::Large);
    EXPECT_TRUE(h.logged("FernhubSDK initializing for platform "));
    EXPECT_TRUE(h.logged("Fernhub: SetIconSize(Large) (when on iOS)"));
    eng::GameObject* go = eng::FindGameObject("FernhubSDK");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(go->dontDestroyOnLoad());
    Fernhub::LogEvent("onboarding.complete", 0, 0, 0, "", "", "");
    EXPECT_TRUE(h.logged("Fernhub: LogEvent(onboarding.complete,0,0,0,,,)"));
    eng::Destroy(go);
    // The object is gone only after a frame has run. The log is then cleared, so the set-up line
    // found below must come from a second creation.
    h.frame();
    eng::log::clearCaptured();
    Fernhub::SetIconSize(Fernhub::IconSize::Small);
    EXPECT_TRUE(h.logged("FernhubSDK initializing for platform "));
}

TEST(FBAnalytics, MakesItsHelperOnce) {
    testing_support::Harness h;
    BRV::FBook::FBAnalytics::LogEvent("CrossPromo");
    BRV::FBook::FBAnalytics::LogEvent("CrossPromo", 1.0f);
    EXPECT_EQ(eng::FindGameObjectsWithTag("Untagged").size() > 0, true);
    EXPECT_NE(eng::FindGameObject("FBAnalyticsHelper"), nullptr);
    EXPECT_EQ(BRV::FBook::FBAnalytics::eventsLogged, 2);
}

} // namespace
