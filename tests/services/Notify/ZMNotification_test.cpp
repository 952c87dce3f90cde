// The game's notifications: templates localized from the sheet, and the three registrations with their
// fire dates.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "eng/app.hpp"
#include "services/Lives/ZMLifeManager.hpp"
#include "services/Notify/Manager.hpp"
#include "services/Notify/ZMNotification.hpp"
#include "support/harness.hpp"

namespace {
using namespace std::chrono;
using BRV::Notify::Manager;
using LM = ZMLifeManager;

// Checks how message templates become localized texts and how the three registrations place their
// notifications in time. The registrations take their fire dates from the recharge date of the
// lives manager and put the results in the notification manager's list, where the test reads them.
// Everything is measured from this instant, held in milliseconds as the device clock expects.
const LM::Time kNow = time_point_cast<milliseconds>(sys_days{year{2031} / March / 4} + hours{12});
} // namespace

TEST(ZMNotification, TemplatesTakeTheSheetTextAndKeepTheirEmoji) {
    testing_support::Harness h;
    // A placeholder is replaced wherever it occurs, even twice in one text. One without a name or
    // without its closing bracket is left as it stands, as is one that the sheet does not know.
    const struct {
        std::string in, out;
    } cases[] = {
        {ZMNotification::kReminderMessages[1], "Come back and beat your best score! \uE11D"},
        {ZMNotification::kLivesRecoveredMessages[0], "\uE022 Your life is back! Time to play."},
        {"$[PROMPT_1] and $[PROMPT_1]",
         "The volcano is waiting for you! and The volcano is waiting for you!"},
        // No text in the sheet: the placeholder stays.
        {"$[PROMPT_99] \uE11D", "$[PROMPT_99] \uE11D"},
        {"no placeholder", "no placeholder"},
        {"$[] open $[", "$[] open $["},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZMNotification::GetLocalisedString(c.in), c.out) << c.in;
}

TEST(ZMNotification, TheReminderFiresAnHourAndAHalfAfterTheLivesAreBack) {
    testing_support::Harness h;
    eng::app::setDeviceClock([] { return kNow; });
    LM::Initialise();
    // All three dates follow from this one. Lives are back at 14:00, two hours after noon; the
    // reminder adds an hour and a half, giving 15:30; the next-day reminder adds another 24 hours,
    // which makes 27 hours and 30 minutes from now.
    LM::RechargeDate = kNow + hours(2);
    ZMNotification::RegisterLivesRecovered();
    ZMNotification::RegisterReminderNotification();
    ZMNotification::RegisterFutureReminderNotification();
    ASSERT_EQ(Manager::Notifications.size(), 3u);
    const struct {
        const char* name;
        LM::Span after;
    } expected[] = {{"lives_recovered", hours(2)},
                    {"reminder", hours(3) + minutes(30)},
                    {"reminder_nextday", hours(27) + minutes(30)}};
    // The list keeps the order of registration, so the index pairs each entry with its expected
    // row.
    for (int i = 0; i < 3; ++i) {
        const auto& n = Manager::Notifications[std::size_t(i)];
        EXPECT_EQ(n.Name, expected[i].name);
        EXPECT_EQ(n.FireDate, kNow + duration_cast<milliseconds>(expected[i].after)) << n.Name;
        EXPECT_EQ(n.Action, "play");
        EXPECT_EQ(n.Sound, "notification.wav");
        EXPECT_TRUE(n.ResolvedWithOpen);
        EXPECT_FALSE(n.DisableAnalytics);
        EXPECT_FALSE(n.ContainsEmoji) << "the emoji are characters, never the text \\ue";
        // No placeholder may be left over, so whichever message was drawn must have its text in
        // the sheet.
        EXPECT_EQ(n.Message.find("$["), std::string::npos) << n.Message;
    }
    for (const char* line : {"RegisterLivesRecovered", "REGISTER: ", "RegisterReminderNotification",
                             "ZMNotification: Register Reminder", "RegisterFutureReminderNotification",
                             "ZMNotification: Register Future Reminder"})
        EXPECT_TRUE(h.logged(line)) << line;
}

TEST(ZMNotification, RandomMessagesComeFromTheirSets) {
    testing_support::Harness h;
    std::set<std::string> reminders, lives;
    // Enough draws to make a missed message very unlikely: if ten were equally likely, a given one
    // would stay out with a chance of 0.9 to the power of 200, less than one in a billion.
    for (int i = 0; i < 200; ++i) {
        reminders.insert(ZMNotification::RandomReminderMessage());
        lives.insert(ZMNotification::RandomLivesRecoveredMessage());
    }
    // Equal sizes also require the localized messages to differ from one another, since a set
    // merges equal texts. Together with the loop below, this shows that nothing outside the list
    // is drawn.
    EXPECT_EQ(reminders.size(), ZMNotification::kReminderMessages.size());
    EXPECT_EQ(lives.size(), ZMNotification::kLivesRecoveredMessages.size());
    for (const auto& t : ZMNotification::kReminderMessages)
        EXPECT_EQ(reminders.count(ZMNotification::GetLocalisedString(t)), 1u) << t;
}
