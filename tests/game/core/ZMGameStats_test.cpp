// The per-game statistics: landings added, the reset to the first values, and the analytics summary.
#include <gtest/gtest.h>

#include "game/core/ZMGameStats.hpp"

// The totals add up over landings and the maxima keep the largest single value. A bounce chain of
// n adds n - 1 to its total and never less than 0: chains of 1, 4, 0 and 2 add 0, 3, 0 and 1,
// giving 4, while the maximum keeps the full 4.
TEST(ZMGameStats, AddStatsSumsAndKeepsTheLargest) {
    struct Case {
        int perfects, spins, bounceChain;
        int perfectTotal, spinTotal, bounceChainTotal, maxPerfect, maxSpin, maxChain;
    };
    // Each row is added after the rows above it.
    const Case rows[] = {
        {3, 0, 1, 3, 0, 0, 3, 0, 1},
        {1, 2, 4, 4, 2, 3, 3, 2, 4},
        {0, 0, 0, 4, 2, 3, 3, 2, 4},
        {5, 1, 2, 9, 3, 4, 5, 2, 4},
    };
    // One object goes through all the rows, so their order matters.
    ZMGameStats s;
    for (const Case& c : rows) {
        s.AddStats(c.perfects, c.spins, c.bounceChain);
        EXPECT_EQ(s.perfectTotal, c.perfectTotal);
        EXPECT_EQ(s.spinTotal, c.spinTotal);
        EXPECT_EQ(s.bounceChainTotal, c.bounceChainTotal);
        EXPECT_EQ(s.maxPerfectChain, c.maxPerfect);
        EXPECT_EQ(s.maxSpinChain, c.maxSpin);
        EXPECT_EQ(s.maxBounceChainChain, c.maxChain);
    }
}

TEST(ZMGameStats, ResetPutsEveryFieldBack) {
    ZMGameStats s;
    s.AddStats(4, 4, 4);
    // Together with the lines around it, this moves each checked field off its first value, so a
    // field that Reset forgets shows up.
    s.MaskSpawnTotal = s.BounceTotal = s.FireballsSpawned = s.FireballsHit = 3;
    s.CoinsCollected = s.CoinsLost = s.CoinsBurnt = s.RushCoinsCollected = s.Rushes = 2;
    s.MultiplierMax = 4;
    s.GameSpeed = 2.5f;
    s.Reset();
    ZMGameStats fresh;
    // The two summary calls have to agree as well. The summary holds only seven entries, so the
    // other fields are checked one by one below.
    EXPECT_EQ(s.GetSegmentationData({}), fresh.GetSegmentationDataWithFilter({}));
    for (int v : {s.perfectTotal, s.spinTotal, s.bounceChainTotal, s.maxPerfectChain, s.maxSpinChain,
                  s.maxBounceChainChain, s.MaskSpawnTotal, s.BounceTotal, s.FireballsSpawned, s.FireballsHit,
                  s.CoinsCollected, s.CoinsLost, s.CoinsBurnt, s.RushCoinsCollected, s.Rushes})
        EXPECT_EQ(v, 0);
    // These two go back to 1 and not to 0.
    EXPECT_EQ(s.MultiplierMax, 1);
    EXPECT_FLOAT_EQ(s.GameSpeed, 1.0f);
}

TEST(ZMGameStats, TheSummaryOfAFreshGame) {
    ZMGameStats s;
    // The argument neither adds a key nor filters one out.
    const auto m = s.GetSegmentationData({"ignored"});
    const std::vector<std::string> order = {"trick_perfect_max", "trick_spin_max", "trick_bounce_chain_max",
                                            "multiplier_max",    "bounces_total",  "game_speed",
                                            "coins_collected"};
    std::vector<std::string> keys;
    for (auto it = m.begin(); it != m.end(); ++it)
        keys.push_back(it.key());
    // The keys must come out in the order they were put in; sorted by name, coins_collected would
    // be first.
    EXPECT_EQ(keys, order);
    for (const char* k : {"trick_perfect_max", "trick_spin_max", "trick_bounce_chain_max", "bounces_total",
                          "coins_collected"})
        EXPECT_EQ(m.at(k), "0") << k;
    // The multiplier is the one entry kept as a number; the others are strings.
    EXPECT_TRUE(m.at("multiplier_max").is_number());
    EXPECT_EQ(m.at("multiplier_max"), 1);
    EXPECT_EQ(m.at("game_speed"), "1.00 - 1.25");
}

// Small counts stand for themselves, larger ones fall into bands: 3 stays "3", 7 becomes "5-9", 12
// becomes "10-14" and 23 becomes "20-29". Speeds go into quarter steps, so 1.6 lies in "1.50 -
// 1.75".
TEST(ZMGameStats, TheSummaryGroupsItsNumbers) {
    ZMGameStats s;
    s.AddStats(7, 3, 2);
    s.BounceTotal = 23;
    s.GameSpeed = 1.6f;
    s.CoinsCollected = 12;
    s.MultiplierMax = 4;
    const auto m = s.GetSegmentationData({});
    EXPECT_EQ(m.at("trick_perfect_max"), "5-9");
    EXPECT_EQ(m.at("trick_spin_max"), "3");
    EXPECT_EQ(m.at("trick_bounce_chain_max"), "2");
    EXPECT_EQ(m.at("bounces_total"), "20-29");
    EXPECT_EQ(m.at("game_speed"), "1.50 - 1.75");
    EXPECT_EQ(m.at("coins_collected"), "10-14");
    EXPECT_EQ(m.at("multiplier_max"), 4);
}
