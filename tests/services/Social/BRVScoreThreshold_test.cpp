// Score thresholds: an upward crossing completes one once; a set walks in order and drops the completed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/Social/BRVScoreThreshold.hpp"

// Drives score thresholds alone, in a set and with a player's name. A threshold is handed the
// previous and the next score and calls back once when the score rises onto or past its value. A
// set passes a check to its thresholds in the order they were added and keeps those still open.
TEST(BRVScoreThreshold, CompletesOnAnUpwardCrossingOnly) {
    struct Case {
        int previous, next;
        bool completes;
    };
    // The threshold is 50. A rise counts when it ends on it (45 -> 50) or starts from it (50 ->
    // 51); standing still at 50 or falling through it does not.
    const Case cases[] = {{45, 50, true},  {50, 51, true}, {50, 50, false}, {60, 40, false},
                          {40, 49, false}, {49, 60, true}, {51, 70, false}, {50, 40, false}};
    for (const Case& c : cases) {
        int calls = 0;
        BRVScoreThreshold t(50, [&](BRVScoreThreshold& self) {
            EXPECT_TRUE(self.IsCompleted()) << "marked before the callback";
            ++calls;
        });
        t.Check(c.previous, c.next);
        EXPECT_EQ(t.IsCompleted(), c.completes) << c.previous << " -> " << c.next;
        EXPECT_EQ(calls, c.completes ? 1 : 0);
        // Rows that did not complete do so here; the others have already called back, so the count
        // is 1 either way.
        t.Check(45, 55);
        EXPECT_EQ(calls, 1) << "completes on the first crossing it sees";
        t.Check(45, 55);
        EXPECT_EQ(calls, 1);
    }
}

TEST(BRVScoreThresholdSet, ThresholdsPassedTogetherCompleteInListOrderAndLeave) {
    std::vector<int> order;
    BRVScoreThresholdSet set;
    for (int s : {10, 20, 30})
        set.Add(std::make_shared<BRVScoreThreshold>(
            s, [&order](BRVScoreThreshold& t) { order.push_back(t.Score()); }));
    set.Check(5, 25);
    EXPECT_EQ(order, (std::vector<int>{10, 20}));
    ASSERT_EQ(set.scoreThresholds.size(), 1u);
    EXPECT_EQ(set.scoreThresholds[0]->Score(), 30);
    // Falling back under 30 neither completes the open threshold nor brings 10 and 20 back.
    set.Check(25, 5);
    EXPECT_EQ(set.scoreThresholds.size(), 1u);
}

TEST(BRVScoreThresholdSet, AThresholdCompletedBeforeIsDroppedAtTheNextCheck) {
    BRVScoreThresholdSet set;
    auto t = std::make_shared<BRVScoreThreshold>(10, nullptr);
    set.Add(t);
    t->DidComplete();
    // 0 -> 1 does not reach 10, so the threshold can leave only because it was already marked
    // completed.
    set.Check(0, 1);
    EXPECT_TRUE(set.scoreThresholds.empty());
}

TEST(BRVPlayerScoreThreshold, NamesThePlayer) {
    BRVPlayerScoreThreshold byProfile(5, BRV::Social::Game::UserProfile{"id7", "Ann"}, nullptr);
    BRVPlayerScoreThreshold byName(5, std::string("Bo"), nullptr);
    BRVPlayerScoreThreshold none(5, std::optional<BRV::Social::Game::UserProfile>{}, nullptr);
    EXPECT_EQ(byProfile.Username(), "Ann");
    EXPECT_EQ(byName.Username(), "Bo");
    EXPECT_EQ(none.Username(), "PlayerName");
}
