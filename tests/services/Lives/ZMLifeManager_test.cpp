// The life store: always full for the player, its stored keys and dates, the clock's recharge, the
// restore after an empty load, the helper's saves, the notification prompt's decision, the advert
// refill and the lives shown in the interface.
#include <gtest/gtest.h>

#include "eng/app.hpp"
#include "eng/prefs.hpp"
#include "eng/ui.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ZMSettings.hpp"
#include "services/Lives/ZMAdForLives.hpp"
#include "services/Lives/ZMLifeManager.hpp"
#include "services/Lives/ZMLifeManagerHelper.hpp"
#include "services/Lives/ZMLifeUI.hpp"
#include "services/Notify/Manager.hpp"
#include "services/Notify/NotificationPromptFlag.hpp"
#include "support/harness.hpp"

using namespace std::chrono;
using LM = ZMLifeManager;

namespace {
// A clock the test moves by hand, starting at 06/01/2024 12:00:00.
struct TestClock {
    // Noon falls on a whole second, so a date written from this clock and read back compares
    // equal, although stored texts carry no milliseconds.
    LM::Time now = time_point_cast<milliseconds>(sys_days{year{2024} / June / 1} + hours{12});
    TestClock() {
        // The callback holds a pointer to this object, so the clock has to stay in place for as
        // long as it is installed.
        eng::app::setDeviceClock([this] { return now; });
    }
    // Takes the callback out before the object it points to is gone. Tests declare the clock after
    // the harness, so it is destroyed first.
    ~TestClock() { eng::app::setDeviceClock(nullptr); }
    // Keeps whole milliseconds and cuts off anything finer, so advance(0.0015) moves the clock by
    // 1 ms.
    void advance(double s) { now += duration_cast<milliseconds>(duration<double>(s)); }
};
} // namespace

// Nothing calls Initialise here: the first Count() loads the store. That leaves a count of 3 in
// the preferences, while the two date keys get real dates once Save runs.
TEST(ZMLifeManager, AFreshInstallReadsThreeLivesAndTheFirstSaveWritesTheDates) {
    testing_support::Harness h;
    EXPECT_EQ(LM::Count(), 3);
    // The fallback of -1 cannot be a count, so reading 3 proves that the key was written.
    EXPECT_EQ(eng::prefs::getInt(LM::lifeCountDataKey, -1), 3);
    EXPECT_EQ(eng::prefs::getString(LM::dataKey, "x"), "");
    EXPECT_EQ(eng::prefs::getString(LM::rechargeDateKey, "x"), "");
    EXPECT_FALSE(LM::IsRecovering()) << "full lives do not recharge";
    LM::Save();
    // The two dates stand for "no recharge running": the epoch as its start and the year 9999 as
    // its end. They are stored as ordinary dates, so loading needs no special case for them.
    EXPECT_EQ(eng::prefs::getString(LM::dataKey), "01/01/1970 00:00:00");
    EXPECT_EQ(eng::prefs::getString(LM::rechargeDateKey), "01/01/9999 00:00:00");
    // The test creates no helper, so finding one shows that the manager's own calls made the
    // object.
    EXPECT_NE(eng::FindObjectOfType<ZMLifeManagerHelper>(), nullptr);
    EXPECT_EQ(eng::FindObjectOfType<ZMLifeManagerHelper>()->gameObject().name, "LifeManagerHelper");
}

TEST(ZMLifeManager, UsingALifeSpendsNothing) {
    testing_support::Harness h;
    int changes = 0;
    auto sub = eng::subscribe(LM::OnLifeCountChanged, [&] { ++changes; });
    // Ten uses are more than the three lives, so a charge of even one life per use would make a
    // later call fail or lower the count.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(LM::UseLife());
    EXPECT_EQ(LM::Count(), 3);
    EXPECT_TRUE(LM::HasAllLives());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(eng::prefs::getInt(LM::lifeCountDataKey, -1), 3);
}

// A refill has to announce itself even when the count stays at 3, because the lives display
// redraws on that event.
TEST(ZMLifeManager, ARefillAtAFullCountStillAnnouncesResetsTheRechargeAndSaves) {
    testing_support::Harness h;
    TestClock clock;
    LM::Initialise();
    LM::SetLiveRechargeTime();
    // The exact comparison works because the test clock stands still: the recharge ends 10800 s
    // (three hours) from now, and no time passes between setting and asking.
    EXPECT_EQ(LM::TimeUntilAllLivesRecovered().count(), 10800.0);
    int changes = 0;
    auto sub = eng::subscribe(LM::OnLifeCountChanged, [&] { ++changes; });
    LM::GetLifeRefill();
    EXPECT_EQ(changes, 1);
    // The refill cancels the recharge set above by moving its end back to the far future, and
    // stores that date without a separate Save.
    EXPECT_EQ(LM::RechargeDate, LM::FarFuture());
    EXPECT_EQ(eng::prefs::getString(LM::rechargeDateKey), "01/01/9999 00:00:00");
    // The advert entry goes through the same refill at once, so the second announcement is already
    // there when the call returns.
    ZMAdForLives::WatchAd();
    EXPECT_EQ(changes, 2) << "the advert entry refills too";
}

// Loading clamps the stored count to 0..3 and reads each date by itself: a text that does not
// parse becomes the epoch for the start or the far future for the end, and the other values stay
// as loaded.
TEST(ZMLifeManager, LoadHoldsTheCountAndIgnoresTextsThatAreNoDates) {
    struct Case {
        int storedCount, count;
        const char* startText;
        const char* rechargeText;
        const char* expectedStart;
        const char* expectedRecharge;
    };
    // In the first row 11:58 is 120 s before the clock's noon, less than the 300 s a life takes,
    // so 2 stays 2. The next rows clamp -2 to 0 and 7 to 3, and reject month 13, February 30, a
    // one-digit month and hour 25. The last row keeps its 1 life with a start at the epoch: that
    // date does not count as a long wait that brings lives in.
    const Case cases[] = {
        {2, 2, "06/01/2024 11:58:00", "06/01/2024 14:00:00", "06/01/2024 11:58:00", "06/01/2024 14:00:00"},
        {-2, 0, "", "garbage", "01/01/1970 00:00:00", "01/01/9999 00:00:00"},
        {7, 3, "13/45/2024 10:00:00", "02/30/2024 10:00:00", "01/01/1970 00:00:00", "01/01/9999 00:00:00"},
        {1, 1, "6/1/2024 12:00:00", "06/01/2024 25:00:00", "01/01/1970 00:00:00", "01/01/9999 00:00:00"},
    };
    for (const Case& c : cases) {
        // The manager keeps its state in statics, which outlive the harness of the previous case.
        // Without the reset, Initialise would meet that case's values.
        LM::ResetStatics();
        testing_support::Harness h;
        TestClock clock;
        // The three values must be stored before Initialise, which is where they are read.
        BRVBasicData::SetInt(LM::lifeCountDataKey, c.storedCount);
        BRVBasicData::SetString(LM::dataKey, c.startText);
        BRVBasicData::SetString(LM::rechargeDateKey, c.rechargeText);
        LM::Initialise();
        // Reads the field itself, because Count() answers 3 whatever the field holds, as the last
        // check of this loop shows.
        EXPECT_EQ(LM::lifeCount, c.count) << c.storedCount;
        EXPECT_EQ(LM::FormatDate(LM::rechargeStartTime), c.expectedStart) << c.startText;
        EXPECT_EQ(LM::FormatDate(LM::RechargeDate), c.expectedRecharge) << c.rechargeText;
        // Loading an empty store is what arms the later "lives restored" event. A stored -2 counts
        // as empty too, since it is clamped to 0 first.
        EXPECT_EQ(LM::canLivesRecover, c.count == 0);
        EXPECT_EQ(LM::Count(), 3) << "the player always has all lives";
    }
}

// Two rules bring lives in: one for each full 300 s since the last use, up to three, and all of
// them once the recharge date has passed.
TEST(ZMLifeManager, TheClockBringsLivesBack) {
    struct Case {
        int count;
        double sinceLastUse;   // seconds from the last life used to now
        double untilRecharged; // seconds from now to the end of the full recharge
        int expected;
    };
    // At 299 s nothing is due, at exactly 300 s one life is, and 650 s gives two, so 1 becomes 3.
    // In the fifth row 10 s are too few for a life, but the recharge ended a second ago, so all
    // three return. A last use 600 s in the future, as after the device clock is set back, neither
    // adds nor takes lives. With 3 lives and 5000 s passed, the count stays at the maximum.
    const Case cases[] = {
        {1, 299, 5000, 1}, {1, 300, 5000, 2},  {1, 650, 5000, 3},  {0, 1000, 5000, 3},
        {0, 10, -1, 3},    {2, -600, 5000, 2}, {3, 5000, 5000, 3},
    };
    for (const Case& c : cases) {
        LM::ResetStatics();
        testing_support::Harness h;
        TestClock clock;
        LM::Initialise();
        // The fields are set after Initialise, since loading would overwrite them.
        LM::lifeCount = c.count;
        LM::rechargeStartTime = clock.now - duration_cast<milliseconds>(duration<double>(c.sinceLastUse));
        LM::RechargeDate = clock.now + duration_cast<milliseconds>(duration<double>(c.untilRecharged));
        int changes = 0;
        auto sub = eng::subscribe(LM::OnLifeCountChanged, [&] { ++changes; });
        LM::UpdateLifeCount();
        EXPECT_EQ(LM::lifeCount, c.expected) << c.count << " after " << c.sinceLastUse << " s";
        // Lives that the clock brings in are not announced, so a display that waits for the event
        // alone would miss them.
        EXPECT_EQ(changes, 0);
    }
}

// The wait for a life comes from the start time and the count, while the wait for the full
// recharge comes from RechargeDate. The two need not agree, and here they give 500 s and 3000 s.
TEST(ZMLifeManager, TheTimeQueries) {
    testing_support::Harness h;
    TestClock clock;
    LM::Initialise();
    LM::lifeCount = 1;
    LM::rechargeStartTime = clock.now - seconds{100};
    LM::RechargeDate = clock.now + seconds{3000};
    // 100 of the 300 s for a life have passed, which leaves 200.
    EXPECT_DOUBLE_EQ(LM::TimeUntilNextLife().count(), 200.0);
    // Two lives are missing: 200 s for the next one and 300 s for the one after it.
    EXPECT_DOUBLE_EQ(LM::TimeUntilAllLivesRestored().count(), 500.0);
    EXPECT_DOUBLE_EQ(LM::TimeUntilAllLivesRecovered().count(), 3000.0);
    EXPECT_DOUBLE_EQ(LM::TimeUntilRechargeComplete().count(), 3000.0);
    EXPECT_TRUE(LM::IsRecovering());
    // The value is the share of the wait that is still left, 200 of 300 s, so it falls towards
    // zero as the life comes closer.
    EXPECT_FLOAT_EQ(LM::ProgressToNextLife(), 200.0f / 300.0f);
    EXPECT_FALSE(LM::HasFullyRecharged());
    EXPECT_DOUBLE_EQ(LM::FullRechargeTimeSpan().count(), 10800.0);
    clock.advance(250);
    // 350 s have now passed since the start, more than the 300 needed. The query is not a plain
    // read: it updates the count as it answers.
    EXPECT_LE(LM::TimeUntilNextLife().count(), 0.0);
    EXPECT_EQ(LM::lifeCount, 2) << "a due life is brought in by the query";
    clock.advance(4000);
    // 4250 s have passed in all, beyond the end of the recharge that was set 3000 s ahead.
    EXPECT_TRUE(LM::HasFullyRecharged());
    LM::lifeCount = 3;
    // With all three lives there is no next life to wait for, so the answer is 0 whatever the
    // dates say.
    EXPECT_FLOAT_EQ(LM::ProgressToNextLife(), 0.0f);
    EXPECT_FALSE(LM::IsUnlimited());
}

TEST(ZMLifeManager, LivesLoadedEmptyAreRestoredOnceWhenFullAgain) {
    testing_support::Harness h;
    TestClock clock;
    BRVBasicData::SetInt(LM::lifeCountDataKey, 0);
    // 11:59 is 60 s before the clock's noon and the clock is not moved, so no life comes from
    // waiting and the count changes through GetFreeLife alone.
    BRVBasicData::SetString(LM::dataKey, "06/01/2024 11:59:00");
    int restored = 0;
    auto sub = eng::subscribe(LM::OnLivesRestored, [&] { ++restored; });
    LM::Initialise();
    EXPECT_TRUE(LM::CanLivesRecover());
    LM::GetFreeLife();
    EXPECT_EQ(LM::lifeCount, 1);
    // One life is not enough: the event waits until all three are back.
    EXPECT_EQ(restored, 0);
    LM::GetFreeLife();
    LM::GetFreeLife();
    // A fourth call at a full count changes nothing more. The flag was cleared when the lives
    // became full, so the event is not sent a second time.
    LM::GetFreeLife();
    EXPECT_EQ(LM::lifeCount, 3) << "held to the maximum";
    EXPECT_EQ(restored, 1);
    EXPECT_FALSE(LM::CanLivesRecover());
    EXPECT_EQ(LM::rechargeStartTime, LM::Epoch());
    EXPECT_EQ(testing_support::countLogged(
                  "LifeCountChanged - canLivesRecover = FALSE, rechargeStartTime = ( 01/01/1970 )"),
              1);
    // The test calls no Save: giving a life stores the count itself.
    EXPECT_EQ(eng::prefs::getInt(LM::lifeCountDataKey, -1), 3);
}

TEST(ZMLifeManager, TheHelperSavesInTheBackgroundAndCatchesUpOnReturn) {
    testing_support::Harness h;
    TestClock clock;
    LM::Initialise();
    LM::lifeCount = 2;
    LM::rechargeStartTime = clock.now;
    // The recharge ends long after the 301 s used below, so the life gained on return can come
    // only from the 300 s rule.
    LM::RechargeDate = clock.now + seconds{5000};
    eng::app::notifyPause(true);
    // The stored number is the real count of 2, not the 3 that Count() reports.
    EXPECT_EQ(eng::prefs::getInt(LM::lifeCountDataKey, -1), 2);
    EXPECT_EQ(eng::prefs::getString(LM::dataKey), LM::FormatDate(clock.now));
    clock.advance(301);
    eng::app::notifyPause(false);
    // 301 s in the background are one full wait of 300 s, so 2 becomes 3 as the app returns,
    // without a frame in between.
    EXPECT_EQ(LM::lifeCount, 3);
}

TEST(ZMLifeManager, TheNotificationPromptIsOfferedOnlyWhenNothingElseDecides) {
    // Notifications are never allowed on the desktop, so only the development environment and the
    // prompt's own flag decide.
    struct Case {
        bool development, shownBefore, offered;
        const char* line;
    };
    // The development environment or a prompt shown before is enough to hold the prompt back. It
    // is offered in the last row, where neither applies.
    const Case cases[] = {
        {true, false, false, "NOTIFICATIONS CANNOT BE REGISTERED, THEY ARE DISALLOWED"},
        {false, true, false, "NOTIFICATIONS CANNOT BE REGISTERED, THEY ARE DISALLOWED"},
        {false, false, true,
         "RegisterLifeNotifications - ZMSettings.DisplayNotificationSettingsModalOnGameComplete = true"},
    };
    for (const Case& c : cases) {
        LM::ResetStatics();
        testing_support::Harness h;
        eng::app::setDevelopment(c.development);
        ASSERT_FALSE(BRV::Notify::Manager::NotificationsEnabled());
        BRVBasicData::SetBool(BRV::Notify::kNotificationModalDisplayed, c.shownBefore);
        // Starts as true, so the first two rows prove that the call switches the offer off rather
        // than leaving it untouched.
        ZMSettings::DisplayNotificationSettingsModalOnGameComplete = true;
        LM::SetupLifeNotifications();
        EXPECT_EQ(ZMSettings::DisplayNotificationSettingsModalOnGameComplete, c.offered) << c.line;
        EXPECT_TRUE(h.logged("LifeManager.SetupLifeNotifications()"));
        EXPECT_TRUE(h.logged(c.line)) << c.line;
        // The line gives the inputs of the decision with capitalised booleans. "NotEditor?" is the
        // opposite of the development flag, and "NotDisplayedYet?" the opposite of the stored one.
        const std::string q = std::string("RegisterLifeNotifications -- NotEditor? ") +
                              (c.development ? "False" : "True") +
                              "  NotificationsDisabled? True  SettingsModalNotDisplayedYet? " +
                              (c.shownBefore ? "False" : "True");
        EXPECT_TRUE(h.logged(q)) << q;
        // Switched back so that the setting does not reach the next case.
        eng::app::setDevelopment(false);
    }
}

TEST(ZMLifeManager, DatesKeepTheirFixedForm) {
    const LM::Time t = time_point_cast<milliseconds>(sys_days{year{2031} / December / 9} + hours{7} +
                                                     minutes{5} + seconds{3});
    // Month, day and time are padded to two digits, which ParseDate relies on: it takes no shorter
    // form.
    EXPECT_EQ(LM::FormatDate(t), "12/09/2031 07:05:03");
    EXPECT_EQ(LM::ParseDate("12/09/2031 07:05:03"), t);
    // The far future lies on a whole second, so it survives being stored. A time with milliseconds
    // would lose them here, as the text ends at the seconds.
    EXPECT_EQ(LM::ParseDate(LM::FormatDate(LM::FarFuture())), LM::FarFuture());
    // The whole text has to match: a missing time, other separators, a trailing space, letters,
    // month 00 and minute 60 are all refused. The answer is then an empty optional, which lets the
    // loader put in its default.
    for (const char* bad : {"", "12/09/2031", "12-09-2031 07:05:03", "12/09/2031 07:05:03 ",
                            "ab/09/2031 07:05:03", "00/09/2031 07:05:03", "12/09/2031 07:60:03"})
        EXPECT_FALSE(LM::ParseDate(bad).has_value()) << bad;
}

TEST(ZMLifeUI, ShowsTheLivesAndKeepsThemUpToDate) {
    testing_support::Harness h;
    TestClock clock;
    eng::GameObject* go = eng::GameObject::Create("Lives");
    auto* text = go->AddComponent<eng::ui::Text>();
    go->AddComponent<ZMLifeUI>();
    // The first frame starts the component, which writes into the Text on its own object.
    h.frame();
    EXPECT_EQ(text->text, "3/3 Lives");
    // Set after the first frame, when the interface has already loaded the lives, so these values
    // are not replaced by stored ones.
    LM::lifeCount = 1;
    LM::rechargeStartTime = clock.now;
    LM::RechargeDate = clock.now + seconds{5000};
    // Device time and game time run apart. This makes a life due by the device clock, but the
    // label looks again only after a second of game time.
    clock.advance(300);
    h.seconds(0.5f);
    EXPECT_EQ(text->text, "3/3 Lives") << "not before a second of game time";
    h.seconds(0.6f);
    // 0.5 s and 0.6 s add up to more than the one second between refreshes. The label shows the
    // real count, 1 plus the life that came due, not the 3 of Count().
    EXPECT_EQ(text->text, "2/3 Lives");
}

TEST(ZMLifeUIPanel, FillsOnlyAsManyHeartsAsThereAreLives) {
    testing_support::Harness h;
    eng::GameObject* panelObject = eng::GameObject::Create("Panel");
    auto* panel = panelObject->AddComponent<ZMLifeUIPanel>();
    std::vector<eng::ui::Image*> images;
    // The images start on, off, on, off, on. The panel therefore has to switch the second one on
    // and the last one off, and doing nothing would fail.
    for (int i = 0; i < 5; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Heart");
        auto* heart = go->AddComponent<ZMLifeUIHeart>();
        images.push_back(go->AddComponent<eng::ui::Image>());
        images.back()->setEnabled(i % 2 == 0);
        heart->contentImage = eng::Ref<eng::ui::Image>(images.back());
        panel->heartContainers.emplace_back(heart);
    }
    h.frame();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(images[i]->enabled(), i < 3) << i;
    images[0]->setEnabled(false);
    // The lives are already full, but the call still sends the change event, and the panel
    // repaints on that without waiting for a frame.
    LM::GetFreeLife();
    EXPECT_TRUE(images[0]->enabled()) << "a change of the count refreshes the hearts";
    // A heart obeys SetFilled without asking for the count: the fifth lights up although there are
    // three lives.
    panel->heartContainers[4]->SetFilled(true);
    EXPECT_TRUE(images[4]->enabled());
}
