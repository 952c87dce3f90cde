// Analytics segmentation: the range and group texts, the fixed pairs of SegmentationData (a repeated key
// is refused there, while an event keeps the last value), an event's hour groups and its merged
// contributors.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Analytics/Event.hpp"
#include "framework/Analytics/Keys.hpp"
#include "framework/Analytics/SegmentationData.hpp"
#include "framework/Analytics/SegmentationGroup.hpp"
#include "framework/Analytics/Util.hpp"
#include "support/harness.hpp"

namespace {

using namespace BRV::Analytics;

struct GroupCase {
    int value;
    const char* name;
};

// Groups are tried in list order, and a group's number is its inclusive upper bound with no lower
// one: 10 and -3 give "low", 12 and 20 give "mid", 21 is past the last bound and gives "Other".
TEST(AnalyticsUtil, GroupValuePicksTheFirstGroupThatHoldsTheValue) {
    testing_support::Harness h;
    const std::vector<SegmentationGroup> groups = {{10, "low"}, {20, "mid"}};
    const GroupCase cases[] = {{12, "mid"}, {25, "Other"}, {10, "low"},
                               {-3, "low"}, {20, "mid"},   {21, "Other"}};
    for (const auto& c : cases)
        EXPECT_EQ(Util::GroupValue(c.value, groups), c.name) << c.value;
    // With no groups at all the number itself becomes the text, sign included, instead of "Other".
    EXPECT_EQ(Util::GroupValue(7, {}), "7");
    EXPECT_EQ(Util::GroupValue(-12, {}), "-12");
}

// 90 fails the first bound of 60 and matches the second of 600, so two lines are written and the
// third group is never reached.
TEST(AnalyticsUtil, GroupValueWritesALinePerGroupTried) {
    testing_support::Harness h;
    const std::vector<SegmentationGroup> groups = {{60, "< 1 min"}, {600, "< 10 min"}, {3600, "< 1 hr"}};
    EXPECT_EQ(Util::GroupValue(90, groups), "< 10 min");
    EXPECT_TRUE(h.logged("Value: 90 < Group[0].Value = 60 ... => < 1 min"));
    EXPECT_TRUE(h.logged("Value: 90 < Group[1].Value = 600 ... => < 10 min"));
    EXPECT_FALSE(h.logged("Group[2]")) << "the groups after the match are not tried";
    // Drops the lines of the first call, leaving only those of the next one in the capture.
    eng::log::clearCaptured();
    EXPECT_EQ(Util::GroupValue(7200, groups), "Other");
    // 7200 is above the last bound of 3600, so all three groups are tried before "Other" is
    // returned.
    EXPECT_EQ(testing_support::countLogged("Value: 7200 < Group["), 3);
}

// One row: the number, the group size, the minimum and the expected text.
struct DecimalCase {
    float n, g, min;
    const char* text;
};

// A number above the minimum is rounded down to a multiple of the group size and shown with the
// next one: 3.7 in steps of 0.5 gives 3.50 - 4.00. At or below the minimum, as with 0 and -2 here,
// it stands alone. Texts have two decimals and commas between thousands.
TEST(AnalyticsUtil, GroupAsDecimalRangeTable) {
    const DecimalCase cases[] = {
        {3.7f, 0.5f, 0.0f, "3.50 - 4.00"},
        {0.0f, 0.5f, 0.0f, "0.00"},
        {12.0f, 5.0f, 0.0f, "10.00 - 15.00"},
        {-2.0f, 1.0f, 0.0f, "-2.00"},
        {4.0f, 0.0f, 0.0f, "4.00"}, // no ranges without a group size
        {1500000.0f, 1000000.0f, 0.0f, "1,000,000.00 - 2,000,000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Util::GroupAsDecimalRange(c.n, c.g, c.min), c.text) << c.n << "/" << c.g;
}

TEST(SegmentationData, KeepsThePairsWhateverTheFilter) {
    // The list alternates keys and values, so six entries make three pairs. The number 3 in a key
    // position becomes the text key "3".
    SegmentationData d({"name", "reminder", 3, true, "count", 2});
    const SegmentationMap m = d.GetSegmentationData({"name"});
    EXPECT_EQ(m.size(), 3u);
    EXPECT_EQ(m["name"], "reminder");
    EXPECT_EQ(m["3"], true);
    EXPECT_EQ(m["count"], 2);
    EXPECT_EQ(d.GetSegmentationData({}), m);
}

TEST(SegmentationData, ARepeatedKeyIsRaisedToTheCaller) {
    EXPECT_THROW(SegmentationData({"score", 1, "score", 2}), std::invalid_argument);
    // The number 1 and the text "1" end up as the same key, so they count as a repeat.
    EXPECT_THROW(SegmentationData({1, "a", "1", "b"}), std::invalid_argument) << "keys compare as text";
    try {
        // The repeat is refused even when both values are equal, and the message must name the
        // key.
        SegmentationData({"k", 1, "k", 1});
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Key: k"), std::string::npos) << e.what();
    }
}

// Three entries make one pair and a leftover. Unlike a repeated key this does not throw: the
// complete pair is kept and the leftover only logged.
TEST(SegmentationData, AnOddLastValueIsLoggedAndDropped) {
    testing_support::Harness h;
    SegmentationData d({"a", 1, "lonely"});
    EXPECT_EQ(d.GetSegmentationData({}).size(), 1u);
    EXPECT_TRUE(h.logged("SegmentationData: odd segmentation list, last value dropped"));
}

// "score" goes from 1 to 10 with the first contributor and to 20 with the second, while "mode"
// survives because the second does not carry it.
TEST(AnalyticsEvent, ContributorsMergeInOrderAndTheLastValueWins) {
    SegmentationData first({"score", 10, "mode", "turbo"});
    SegmentationData second({"score", 20});
    Event e("score");
    e.AddSegmentationData("score", 1);
    // The null entry must be skipped without stopping the merge, otherwise the second
    // contributor's 20 would not arrive.
    e.AddSegmentationData(std::vector<ISegmentable*>{&first, nullptr, &second});
    EXPECT_EQ(e.Segmentation["score"], 20);
    EXPECT_EQ(e.Segmentation["mode"], "turbo");
    // Merging the first contributor again puts its 10 back: the latest merge decides, not the
    // order of first appearance.
    e.AddSegmentationData(&first);
    EXPECT_EQ(e.Segmentation["score"], 10);
}

// Hour 17 in groups of 6 falls in the one starting at 12, hence 12-17. A group size of 1 gives the
// bare hour, and the plain number 7 in groups of 5 gives 5-9.
TEST(AnalyticsEvent, HourGroupsOfADateTime) {
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from 0, so the month 5 is June.
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 5;
    tm.tm_mday = 3;
    tm.tm_hour = 17;
    tm.tm_min = 40;
    // A negative value lets mktime work out whether daylight saving applies. A wrong fixed value
    // could move the local hour away from 17.
    tm.tm_isdst = -1;
    const auto time = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    Event e("open");
    e.AddSegmentationGroupedData("hour", time, 6);
    e.AddSegmentationGroupedData("exact_hour", time, 1);
    e.AddSegmentationGroupedData("lives", 7, 5);
    EXPECT_EQ(e.Segmentation["hour"], "12-17");
    EXPECT_EQ(e.Segmentation["exact_hour"], "17");
    EXPECT_EQ(e.Segmentation["lives"], "5-9");
}

TEST(AnalyticsKeys, TheSocialFriendCountKeys) {
    EXPECT_EQ(Keys::FB::TotalFriends, "total_fb_friends");
    EXPECT_EQ(Keys::FB::TotalFriendsWithGame, "total_fb_friends_with_game");
}

} // namespace
