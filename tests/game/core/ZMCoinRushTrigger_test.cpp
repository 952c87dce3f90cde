// The one rule for the score of the next coin rush, read by the game core (fireballs stop just before
// it) and by the coin-rush manager.
#include "game/core/ZMCoinRushTrigger.hpp"

#include <gtest/gtest.h>

#include "game/world/ZMCoinRushManager.hpp"
#include "support/harness.hpp"

namespace {

struct TriggerCase {
    int rushes;
    int score;
    bool logged;
};

class ZMCoinRushTriggerScore : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(ZMCoinRushTriggerScore, OneHundredFirstThenFiveHundredPerRush) {
    testing_support::Harness h;
    const TriggerCase c = GetParam();
    EXPECT_EQ(ZMCoinRushTrigger::GetCoinRushTriggerScore(c.rushes), c.score);
    EXPECT_EQ(h.logged("GetCoinRushTriggerScore - rushes cannot be negative"), c.logged);
}

INSTANTIATE_TEST_SUITE_P(Rushes, ZMCoinRushTriggerScore,
                         ::testing::Values(TriggerCase{0, 100, false}, TriggerCase{1, 500, false},
                                           TriggerCase{2, 1000, false}, TriggerCase{3, 1500, false},
                                           TriggerCase{10, 5000, false}, TriggerCase{-1, 100, true},
                                           TriggerCase{-7, 100, true}));

TEST(ZMCoinRushTrigger, TheCoinRushManagerAsksTheSameRule) {
    EXPECT_EQ(&ZMCoinRushManager::GetCoinRushTriggerScore, &ZMCoinRushTrigger::GetCoinRushTriggerScore);
}

} // namespace
