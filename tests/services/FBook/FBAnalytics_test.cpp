// The social analytics layer: its metadata (and the duplicate-key error raised to the caller), the
// score, level, tutorial and notification-response events, timed and counted events, and the helper
// object that logs and clears the counted game starts when the app pauses or quits. Headless on the
// virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/scene.hpp"
#include "eng/trace.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "services/FBook/FBAnalytics.hpp"
#include "services/FBook/FBAnalyticsHelper.hpp"
#include "support/harness.hpp"

namespace {

using BRV::Analytics::SegmentationMap;
using BRV::FBook::FBAnalytics;

using testing_support::traced;

TEST(FBAnalytics, InitMakesOneSurvivingHelper) {
    // Three calls through different entry points, which must leave a single helper between them.
    testing_support::Harness h;
    // Asking for the helper does not create it.
    EXPECT_EQ(FBAnalytics::analyticsHelper(), nullptr);
    FBAnalytics::LogEvent("CrossPromo");
    FBAnalytics::EventInstanceCountWithKey("x");
    FBAnalytics::Init();
    ASSERT_NE(FBAnalytics::analyticsHelper(), nullptr);
    EXPECT_TRUE(FBAnalytics::isInitialised);
    eng::GameObject* go = eng::FindGameObject("FBAnalyticsHelper");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(&FBAnalytics::analyticsHelper()->gameObject(), go);
    EXPECT_TRUE(go->dontDestroyOnLoad());
    // The search includes inactive objects, so a hidden second helper would be found as well.
    EXPECT_EQ(eng::FindObjectsOfType<BRV::FBook::FBAnalyticsHelper>(true).size(), 1u);
}

TEST(FBAnalytics, EventsCarryTheDeviceAndTheBestScoreFlag) {
    testing_support::Harness h;
    // The flag is stored in the game's statistics, and the event picks it up from there as
    // beat_highscore.
    ZMStats::BeatHighscore(true);
    SegmentationMap p = SegmentationMap::object();
    p["mode"] = "turbo";
    FBAnalytics::LogEvent("CrossPromo", 2.0f, p);
    EXPECT_EQ(FBAnalytics::lastEventName, "CrossPromo");
    EXPECT_EQ(FBAnalytics::lastValueToSum, 2.0f);
    EXPECT_EQ(FBAnalytics::lastParameters["mode"], "turbo");
    EXPECT_EQ(FBAnalytics::lastParameters["device_type"], "ANDROID");
    EXPECT_EQ(FBAnalytics::lastParameters["beat_highscore"], true);

    SegmentationMap own = SegmentationMap::object();
    FBAnalytics::AddEventMetadata(&own);
    // The map is filled in place through the pointer: device_type and beat_highscore, the two keys
    // that belong to the metadata.
    EXPECT_EQ(own.size(), 2u);
    FBAnalytics::AddEventMetadata(nullptr); // a set of its own, which nobody sees
}

TEST(FBAnalytics, ADuplicateMetadataKeyIsRaisedToTheCaller) {
    testing_support::Harness h;
    // A caller may not use either metadata key for itself. Nothing is overwritten in silence: the
    // event is refused, both when it is logged and when the metadata is added directly. This
    // differs from Event::AddSegmentationData, where the last value wins.
    for (const char* key : {"device_type", "beat_highscore"}) {
        SegmentationMap p = SegmentationMap::object();
        p[key] = "mine";
        EXPECT_THROW(FBAnalytics::LogEvent("CrossPromo", std::nullopt, p), std::invalid_argument) << key;
        EXPECT_THROW(FBAnalytics::AddEventMetadata(&p), std::invalid_argument) << key;
    }
    EXPECT_EQ(FBAnalytics::eventsLogged, 0) << "a failed event is not counted as logged";
}

TEST(FBAnalytics, ScoreLevelAndTutorialEvents) {
    testing_support::Harness h;
    // Has to be on before the events, because traced counts the lines kept in memory.
    eng::trace::keepInMemory(true);
    ZMStats::CurrentScore(321);
    // The two numbers differ on purpose: the parameter comes from the stored score (321), while
    // the value to sum is the argument (400).
    FBAnalytics::LogScore(400);
    EXPECT_EQ(FBAnalytics::lastParameters["score"], 321) << "the stored current score";
    EXPECT_EQ(FBAnalytics::lastValueToSum, 400.0f);
    FBAnalytics::LogLevel(4);
    EXPECT_EQ(FBAnalytics::lastParameters["Level"], 4);
    // A level has no value to sum, and the 400 of the previous event must not linger here.
    EXPECT_EQ(FBAnalytics::lastValueToSum, std::nullopt);
    FBAnalytics::LogTutorialCompleted();
    // Finishing the tutorial is reported twice over, to the publisher's layer and as an event of
    // this one.
    EXPECT_EQ(traced("fernhub LogEvent onboarding.complete,0,0,0,,,"), 1);
    EXPECT_TRUE(h.logged("Fernhub: LogEvent(onboarding.complete,0,0,0,,,)"));
    // Also shows that the Level parameter of the previous event is not carried along.
    EXPECT_EQ(FBAnalytics::lastParameters.size(), 2u) << "no parameters but the metadata";
    // Score, level and tutorial. The publisher's own event is not part of this count.
    EXPECT_EQ(FBAnalytics::eventsLogged, 3);
}

TEST(FBAnalytics, ANotificationResponseLogsItsTimes) {
    testing_support::Harness h;
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so 11 is December. The -1 below leaves it
    // to mktime to find out whether daylight saving time applies.
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 24;
    tm.tm_hour = 21;
    tm.tm_min = 5;
    tm.tm_sec = 7;
    tm.tm_isdst = -1;
    // mktime reads the fields as local time, and the expected dates are the same local clock
    // readings.
    const auto fired = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    // 26 h 3 min 4 s later: one day and 2 hours, hence "1.02:03:04", and 21:05:07 becomes 23:08:11
    // on the next day.
    const auto opened = fired + std::chrono::hours(26) + std::chrono::minutes(3) + std::chrono::seconds(4);
    FBAnalytics::LogNotificationResponse("reminder", fired, opened);
    EXPECT_EQ(FBAnalytics::lastParameters["notification_key"], "reminder");
    EXPECT_EQ(FBAnalytics::lastParameters["notification_fire_date"], "12/24/2026 9:05:07 PM");
    EXPECT_EQ(FBAnalytics::lastParameters["notification_open_date"], "12/25/2026 11:08:11 PM");
    EXPECT_EQ(FBAnalytics::lastParameters["notification_response_time"], "1.02:03:04");
    ASSERT_TRUE(FBAnalytics::lastValueToSum.has_value());
    // The same span in seconds: 26 * 3600 + 3 * 60 + 4 = 93784.
    EXPECT_FLOAT_EQ(*FBAnalytics::lastValueToSum, 93784.0f);
    EXPECT_TRUE(h.logged("Log notification response: reminder, opened within 1.02:03:04"));
    // Opened before it fired, so the span is negative: 93784 - 1.5 = 93782.5 s, written with a
    // minus sign in front. A fraction appears only when there is one, and then with seven digits.
    FBAnalytics::LogNotificationResponse("early", opened, fired + std::chrono::milliseconds(1500));
    EXPECT_TRUE(h.logged("Log notification response: early, opened within -1.02:03:02.5000000"));
}

TEST(FBAnalytics, StoppingATimedEventTwiceLogsItsDurationOnce) {
    testing_support::Harness h;
    // Time passes before the start, so a duration counted from the beginning of the run would come
    // out as 3 instead of 2.
    h.seconds(1.0f);
    FBAnalytics::StartTimedEvent("level_time");
    EXPECT_TRUE(h.logged("FBAnalytics: StartTimedEvent: 'level_time' @ "));
    h.seconds(2.0f);
    FBAnalytics::StopTimedEvent("level_time");
    EXPECT_EQ(FBAnalytics::eventsLogged, 1);
    EXPECT_EQ(FBAnalytics::lastEventName, "level_time");
    ASSERT_TRUE(FBAnalytics::lastValueToSum.has_value());
    EXPECT_NEAR(*FBAnalytics::lastValueToSum, 2.0f, 0.02f);
    // The first stop removes the start time, so this one finds nothing to measure. It still writes
    // its log line, which is why two are counted below, and a key that was never started behaves
    // the same way.
    FBAnalytics::StopTimedEvent("level_time");
    EXPECT_EQ(FBAnalytics::eventsLogged, 1) << "the start went with the first stop";
    EXPECT_EQ(testing_support::countLogged("FBAnalytics: StopTimedEvent: 'level_time' @ "), 2);
    FBAnalytics::StopTimedEvent("never_started");
    EXPECT_EQ(FBAnalytics::eventsLogged, 1);
    EXPECT_TRUE(h.logged("FBAnalytics: StopTimedEvent: 'never_started' @ "));
}

TEST(FBAnalytics, ARestartedTimedEventCountsFromItsLastStart) {
    testing_support::Harness h;
    FBAnalytics::StartTimedEvent("t");
    h.seconds(3.0f);
    // Overwrites the first start: the result is 1 s, not 4.
    FBAnalytics::StartTimedEvent("t");
    h.seconds(1.0f);
    FBAnalytics::StopTimedEvent("t");
    // The fallback of -1 makes a missing value fail the comparison instead of reading an empty
    // optional.
    EXPECT_NEAR(FBAnalytics::lastValueToSum.value_or(-1.0f), 1.0f, 0.02f);
}

TEST(FBAnalytics, CountedEventsAddUpAndAreLoggedOnceWhenSaved) {
    testing_support::Harness h;
    // An unknown key counts as 0 and is no error.
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("invites"), 0);
    FBAnalytics::AddEventInstance("invites", 2);
    FBAnalytics::AddEventInstance("invites", 3);
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("invites"), 5);
    // Logs the total of 2 + 3 as one event and sets the count back to 0, so the next save has
    // nothing to send.
    FBAnalytics::SaveEventInstance("invites");
    EXPECT_EQ(FBAnalytics::lastEventName, "invites");
    EXPECT_EQ(FBAnalytics::lastValueToSum, 5.0f);
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("invites"), 0);
    FBAnalytics::SaveEventInstance("invites");
    FBAnalytics::SaveEventInstance("unknown");
    EXPECT_EQ(FBAnalytics::eventsLogged, 1) << "nothing to log at 0";
    FBAnalytics::AddEventInstance("invites", 4);
    // Drops the 4 that were just added, so the key starts again from nothing.
    FBAnalytics::ResetEventInstanceCountWithKey("invites");
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("invites"), 0);
}

TEST(FBAnalytics, ResettingACountDoesNotSetTheLayerUp) {
    testing_support::Harness h;
    // Clearing a count must not bring the helper object into the scene as a side effect, unlike
    // logging an event, which sets the layer up.
    FBAnalytics::ResetEventInstanceCountWithKey("x");
    EXPECT_FALSE(FBAnalytics::isInitialised);
    EXPECT_EQ(eng::FindGameObject("FBAnalyticsHelper"), nullptr);
}

TEST(FBAnalyticsHelper, ThreeGamesThenAPauseLogTheCountAndClearIt) {
    testing_support::Harness h;
    eng::trace::keepInMemory(true);
    // The helper saves the count under this key, and the tests below write it out as text, so the
    // two have to stay the same.
    EXPECT_EQ(ZUMI::Event::GameSessionCountIdentifier(), "gamesession_count");
    for (int i = 0; i < 3; ++i)
        FBAnalytics::AddEventInstance(ZUMI::Event::GameSessionCountIdentifier(), 1);
    eng::app::notifyPause(false); // the return from the background saves nothing
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("gamesession_count"), 3);
    // The helper saves within the notification itself; no frame runs before the count is read.
    eng::app::notifyPause(true);
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("gamesession_count"), 0);
    // The space after the 3 closes the number, so a count such as 30 would not match.
    EXPECT_EQ(traced("fbanalytics gamesession_count 3 "), 1);
    eng::app::notifyPause(true);
    EXPECT_EQ(FBAnalytics::eventsLogged, 1) << "a second pause has nothing to log";
}

TEST(FBAnalyticsHelper, TheGameStartsAreSavedWhenTheAppQuits) {
    testing_support::Harness h;
    eng::trace::keepInMemory(true);
    // No pause is sent in this test, so the saving can only come from the quit.
    FBAnalytics::AddEventInstance("gamesession_count", 2);
    eng::run(2); // the run ends: every component hears the quit
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("gamesession_count"), 0);
    EXPECT_EQ(traced("fbanalytics gamesession_count 2 "), 1);
}

TEST(FBAnalyticsHelper, TheHelperOutlivesASceneLoad) {
    testing_support::Harness h;
    eng::scene::registerScene("Empty", [](eng::Scene&) {});
    FBAnalytics::Init();
    eng::scene::load("Empty");
    // Lets the scene change go through before the helper is looked at.
    h.frames(2);
    ASSERT_NE(FBAnalytics::analyticsHelper(), nullptr);
    FBAnalytics::AddEventInstance("gamesession_count", 1);
    // A pointer that is still set would not be enough: the helper must also go on hearing the
    // pause after the scene has changed.
    eng::app::notifyPause(true);
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("gamesession_count"), 0);
}

} // namespace
