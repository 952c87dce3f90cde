// The rewarded-advert layer: set-up, the desktop service's advert as the publisher's advert button, the
// daily limit of five with its stored counters and reset date, and the result callbacks.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eng/app.hpp"
#include "eng/prefs.hpp"
#include "eng/trace.hpp"
#include "services/Advertisement/Keys.hpp"
#include "services/Advertisement/Manager.hpp"
#include "services/publisher/Fernhub.hpp"
#include "services/publisher/FernhubPlatformEditor.hpp"
#include "support/harness.hpp"

using namespace BRV::Advertisement;
using namespace std::chrono_literals;

namespace {
// A service whose adverts end with the result the test chooses.
class ScriptedService : public AdvertisementService {
  public:
    // Starts not ready and turns ready only through Initialize, so a test has to go through
    // Manager::Init before it can show one of these adverts.
    explicit ScriptedService(ShowResult r) : result(r) {}
    ShowResult result;
    bool initialized = false;
    bool isInitialized() const override { return initialized; }
    void Initialize(const std::string&, bool) override { initialized = true; }
    bool IsReady(const std::string&) const override { return initialized; }
    // Calls back at once, before Show returns, so a test can check the outcome on the line after
    // ShowAd without running a frame.
    void Show(const std::string&, std::function<void(ShowResult)> done) override { done(result); }
};

// A clock the test moves: noon of a fixed local day, plus an offset.
struct Clock {
    // The parse result is dereferenced unchecked, so this text must stay readable to ParseLocal,
    // in month/day/year order.
    Manager::Time base = *Manager::ParseLocal("03/14/2026 12:00:00");
    std::chrono::hours offset{0};
    Clock() {
        // The device clock holds this object's address and reads offset on each call. A Clock must
        // therefore not be copied or moved while in use, and changing offset takes effect at the
        // next reading.
        eng::app::setDeviceClock([this] { return base + offset; });
    }
};

// ASSERT_TRUE needs a void function and leaves only this helper, not the calling test. The null
// check on e comes first, because the cast gives null when the instance is of another type.
void clickAdvert() {
    auto* e = dynamic_cast<Fernhub::PlatformEditor*>(Fernhub::instance());
    ASSERT_TRUE(e && e->IsShowingAd());
    e->adScreen()->button->Press();
}
} // namespace

TEST(AdvertisementManager, TheDesktopServiceIsReadyAfterItsSetUpAndShowsTheAdvertButton) {
    testing_support::Harness h;
    Clock clock;
    EXPECT_FALSE(Manager::IsReady());
    Manager::Init("app-id", true, true);
    EXPECT_TRUE(Manager::IsReady());
    std::vector<ShowResult> results;
    // The failure callback fails the test outright, and the vector keeps each success, so a
    // callback that ran twice would show up in the comparison below.
    Manager::ShowAd([&](ShowResult r) { results.push_back(r); }, [&](ShowResult) { FAIL(); });
    EXPECT_TRUE(results.empty()); // waits for the player's click
    clickAdvert();
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(Manager::TotalAdsWatchedToday(), 1);
    EXPECT_EQ(Manager::TotalAdsWatched(), 1);
    EXPECT_TRUE(h.logged("TotalAdsWatchedToday: 1"));
}

TEST(AdvertisementManager, ASecondInitOnlyLogs) {
    testing_support::Harness h;
    Clock clock;
    Manager::Init("app-id", false, true);
    Manager::Init("app-id", false, true);
    // Exactly one line: the first Init says nothing of the kind, the second adds it.
    EXPECT_EQ(testing_support::countLogged("BRV.Advertisement.Manager is already initialised"), 1);
}

TEST(AdvertisementManager, FiveAdvertsADayThenTheNextDayResetsTodaysCountButNotTheTotal) {
    testing_support::Harness h;
    Clock clock;
    // The service goes in before Init, because it reports ready only once Initialize has been
    // called on it.
    Manager::SetService(std::make_unique<ScriptedService>(ShowResult::Finished));
    Manager::Init("app-id", false, true);
    // Each round asks first and then shows. The counter stands at 0 to 4 when asked, so the fifth
    // advert is still allowed, and it brings the count to 5, where the next question is refused.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Manager::CanWatchAds()) << i;
        Manager::ShowAd([](ShowResult) {}, [](ShowResult) {});
    }
    EXPECT_FALSE(Manager::CanWatchAds());
    int calls = 0;
    Manager::ShowAd([&](ShowResult) { ++calls; }, [&](ShowResult) { ++calls; });
    // Over the limit neither callback runs; the request ends in a log line. A caller that waits
    // for a result has to ask CanWatchAds first.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(h.logged("BRV.Advertisment.Manager - Total Ads per day limit exceeded - please check using "
                         "BRV.Advertisement.Manager.CanWatchAds"));
    // Only 20 hours have passed, not 24: noon plus 20 hours falls on March 15, so it is the change
    // of calendar date that opens a new day.
    clock.offset = 20h; // 08:00 the next day
    EXPECT_TRUE(Manager::CanWatchAds());
    EXPECT_EQ(Manager::TotalAdsWatchedToday(), 0);
    EXPECT_EQ(Manager::TotalAdsWatched(), 5);
    // The stored date is the moment the reset was made, with its time of day, not the midnight at
    // which the day began.
    EXPECT_EQ(eng::prefs::getString(Keys::AdsLastWatchDate), "03/15/2026 08:00:00");
}

TEST(AdvertisementManager, SettingTheClockBackADayResetsNothing) {
    testing_support::Harness h;
    Clock clock;
    Manager::SetService(std::make_unique<ScriptedService>(ShowResult::Finished));
    Manager::Init("app-id", false, true);
    for (int i = 0; i < 5; ++i)
        Manager::ShowAd([](ShowResult) {}, [](ShowResult) {});
    // Noon on March 13 is a different date from the stored one but an earlier one. Only a later
    // date may reset the count, or moving the clock back would give five more adverts.
    clock.offset = -24h;
    EXPECT_FALSE(Manager::CanWatchAds());
    EXPECT_EQ(Manager::TotalAdsWatchedToday(), 5);
}

TEST(AdvertisementManager, SkippedAndFailedAdvertsDoNotCount) {
    testing_support::Harness h;
    Clock clock;
    struct Case {
        ShowResult result;
        bool withSkipCallback;
        std::string reached;
    };
    // The second case is the special one: a skipped advert without a skip callback goes to the
    // failure callback, which still receives Skipped as the result, not Failed.
    for (const Case& c :
         {Case{ShowResult::Skipped, true, "skipped"}, Case{ShowResult::Skipped, false, "failed"},
          Case{ShowResult::Failed, true, "failed"}}) {
        // The manager keeps its state in statics, so each case starts from a clean one. Without
        // this the second Init would only log, and the new service would stay uninitialised.
        Manager::ResetStatics();
        eng::app::setDeviceClock([&clock] { return clock.base; });
        Manager::SetService(std::make_unique<ScriptedService>(c.result));
        Manager::Init("app-id", false, true);
        std::string reached;
        // Starts with a result that none of the cases expects, so a callback that never ran cannot
        // pass the check on seen.
        ShowResult seen = ShowResult::Finished;
        Manager::ResultCallback onSkipped;
        // The comma joins two assignments in one statement. In the case without a skip callback,
        // onSkipped stays empty and is passed on like that.
        if (c.withSkipCallback) onSkipped = [&](ShowResult r) { reached = "skipped", seen = r; };
        Manager::ShowAd([&](ShowResult r) { reached = "success", seen = r; },
                        [&](ShowResult r) { reached = "failed", seen = r; }, onSkipped);
        EXPECT_EQ(reached, c.reached);
        EXPECT_EQ(seen, c.result);
        EXPECT_EQ(Manager::TotalAdsWatched(), 0);
    }
}

TEST(AdvertisementManager, AFreshInstallStoresItsCountersAndDateOnFirstRead) {
    testing_support::Harness h;
    Clock clock;
    // Has to come before the first read, since reading the counter is what writes the key; the
    // check of its kind after the read proves that it was stored.
    EXPECT_FALSE(eng::prefs::hasKey(Keys::AdsWatchedToday));
    EXPECT_EQ(Manager::TotalAdsWatchedToday(), 0);
    EXPECT_EQ(eng::prefs::kindOf(Keys::AdsWatchedToday), eng::prefs::Kind::Int);
    Manager::Init("app-id", false, true);
    EXPECT_EQ(eng::prefs::getString(Keys::AdsLastWatchDate), "03/14/2026 12:00:00");
}

TEST(AdvertisementManager, AnUnreadableStoredDateStartsTheDayNowWithoutLosingTheCount) {
    testing_support::Harness h;
    Clock clock;
    // Both values are stored before Init, which reads the date and replaces it when it cannot be
    // parsed.
    eng::prefs::setString(Keys::AdsLastWatchDate, "not a date");
    eng::prefs::setInt(Keys::AdsWatchedToday, 3);
    Manager::Init("app-id", false, true);
    EXPECT_EQ(eng::prefs::getString(Keys::AdsLastWatchDate), "03/14/2026 12:00:00");
    // An unreadable date does not count as a new day: the 3 adverts already watched still weigh
    // against the limit.
    EXPECT_EQ(Manager::TotalAdsWatchedToday(), 3);
    EXPECT_TRUE(h.logged("does not read as a date"));
}

TEST(AdvertisementManager, EveryCallWritesATraceLine) {
    testing_support::Harness h;
    Clock clock;
    // Switched on before Init so that its lines are kept, and off again once the texts have been
    // copied, before the comparison.
    eng::trace::keepInMemory(true);
    Manager::Init("app-id", true, true);
    (void)Manager::IsReady();
    (void)Manager::CanWatchAds();
    // Collects what follows the marker " advert " in each line. The marker is 8 characters long
    // with its two spaces, hence at + 8, and whatever stands before it is dropped.
    std::vector<std::string> texts;
    for (const auto& l : eng::trace::lines())
        if (auto at = l.find(" advert "); at != std::string::npos) texts.push_back(l.substr(at + 8));
    eng::trace::keepInMemory(false);
    // The order matters too: Init writes its line before it sets up the service, and the two
    // questions are traced together with their answers.
    EXPECT_EQ(texts, (std::vector<std::string>{"Init app-id,true,true", "service initialize app-id test",
                                               "IsReady true", "CanWatchAds true"}));
}
