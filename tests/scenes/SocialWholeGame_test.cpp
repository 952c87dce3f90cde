// The social analytics in the whole game, from launch, headless on the virtual clock: a game started
// from the menu counts one game start, the first game's tutorial does not tell the publisher it is
// complete at the hand-over to scored play, and the app going to the background logs the count and
// clears it; a notification that opens the app after start-up is logged as the analytics event
// "Notification".
#include <gtest/gtest.h>

#include <string>

#include "eng/app.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/Notify/NotificationHub.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "services/FBook/FBAnalytics.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

using test_player::Launch;
using testing_support::traced;

TEST(SocialWholeGame, AGameFromTheMenuCountsOneStartThatThePauseLogs) {
    using BRV::FBook::FBAnalytics;
    Launch l;
    ASSERT_TRUE(l.until([] { return ZMGameStateManager::IsMenu(); }, 10.0f)) << "the menu never came";
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("gamesession_count"), 0);

    l.press("Play");
    EXPECT_TRUE(ZMGameStateManager::IsGame());
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("gamesession_count"), 1);
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("gamesession_unlimited_count"), 0);

    // The first game's tutorial hands over to scored play, where its fire and coin lessons go on: the
    // publisher hears of the end only after them (TutorialFireLesson plays them to it).
    ASSERT_TRUE(test_player::PlayPlatformLesson(l));
    ASSERT_TRUE(l.until(test_player::scored, 60.0f, test_player::match)) << "the tutorial never handed over";
    ASSERT_TRUE(l.until([] { return !test_player::shown(BRVUI::GetScreen<ZMTutorialScreen>()); }, 5.0f,
                        test_player::match));
    EXPECT_EQ(traced("fernhub LogEvent onboarding.complete,0,0,0,,,"), 0);
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("gamesession_count"), 1) << "one start per game";

    eng::app::notifyPause(true);
    EXPECT_EQ(FBAnalytics::EventInstanceCountWithKey("gamesession_count"), 0);
    EXPECT_EQ(traced("fbanalytics gamesession_count 1 "), 1);
    eng::app::notifyPause(false);
}

// A notification as the notification layer reports one that opened the app.
class Reminder : public BRV::Notify::INotification {
  public:
    std::string ToString() const override { return "BRVNotification: Body:Come back, Action:play, Time:now"; }
    BRV::Analytics::SegmentationMap GetSegmentationData(const std::vector<std::string>&) override {
        return {{"name", "reminder"}};
    }
    BRV::Analytics::SegmentationMap
    GetSegmentationDataWithFilter(const std::vector<std::string>& f) override {
        return GetSegmentationData(f);
    }
};

TEST(SocialWholeGame, ANotificationOpeningTheAppAfterStartUpIsLogged) {
    Launch l;
    ASSERT_TRUE(l.until([] { return ZMGameStateManager::IsMenu(); }, 10.0f)) << "the menu never came";
    Reminder n;
    BRV::Notify::NotificationHub::OnNotificationOpen.raise(n);
    EXPECT_TRUE(l.h.logged("LogNotification: BRVNotification: Body:Come back, Action:play, Time:now"));
    EXPECT_EQ(traced("analytics Notification {\"name\":\"reminder\"}"), 1);
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, "Notification");
}

} // namespace
