// The score manager: the beaten-best callback once per game, the multiplier, saving only a beaten best
// (normal and turbo records apart), writes that change nothing, the reset, friends' thresholds and the
// 32-bit bound.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "framework/BRVBasicData.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ZUMI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXScoreManager.hpp"
#include "support/harness.hpp"

namespace {
// Keeps each call with both scores, so a test can tell a single callback from a repeated one and
// check the order of the two arguments.
struct BeatRecorder : IScoreEventResponder {
    struct Call {
        int now, was;
    };
    std::vector<Call> calls;
    void OnBeatHighscore(int newHighscore, int previousHighscore) override {
        calls.push_back({newHighscore, previousHighscore});
    }
};
} // namespace

TEST(QXScoreManager, BeatHighscoreComesOnceAtTheAdditionThatPassesTheStartingBest) {
    struct Case {
        const char* name;
        int storedBest;
        int perfectRun; // sets the multiplier: 0 -> 1, 1 -> 2, 2 -> 4
        int startScore; // added first, without the multiplier
        int bounces;
        int expectedNow, expectedWas;
        int bounceOfCall; // 1-based; 0: the start score's addition
    };
    // Row 2 starts at 9 and adds 2 a bounce, so the first bounce gives 11. Row 4 also adds 2 a
    // bounce: the fifth lands on 10, which only equals the best and stays silent, and the sixth
    // reaches 12. The reported score is therefore the real total and need not be best + 1.
    const Case cases[] = {
        {"best 10, one point a bounce", 10, 0, 0, 15, 11, 10, 11},
        {"best 10, from 9 with a multiplier of 2", 10, 1, 9, 4, 11, 10, 1},
        {"best 0, the first point", 0, 0, 0, 3, 1, 0, 1},
        {"best 10, landing on 10 then above", 10, 1, 0, 8, 12, 10, 6},
    };
    for (const Case& c : cases) {
        testing_support::Harness h;
        // Stored before the manager is built, because the manager takes its starting best at
        // construction.
        ZMStats::HighScore(c.storedBest);
        QXGameManager::PerfectBounceCount = c.perfectRun;
        BeatRecorder r;
        QXScoreManager sm(&r);
        EXPECT_EQ(sm.BestScore(), c.storedBest) << c.name;
        if (c.startScore > 0) sm.AddScore(c.startScore, true);
        // -1 means no callback yet and 0 means that the start score already caused it; the loop
        // replaces only -1, so the first bounce is the one kept.
        int bounceOfCall = r.calls.empty() ? -1 : 0;
        for (int i = 1; i <= c.bounces; ++i) {
            // The argument alternates to cover both values; the expected totals count the same
            // points for either.
            sm.OnBounce(i % 2 == 0);
            if (bounceOfCall < 0 && !r.calls.empty()) bounceOfCall = i;
        }
        // The bounces go on after the best is passed, four more in the first row, so a repeated
        // callback would show up here.
        ASSERT_EQ(r.calls.size(), 1u) << c.name;
        EXPECT_EQ(r.calls[0].now, c.expectedNow) << c.name;
        EXPECT_EQ(r.calls[0].was, c.expectedWas) << c.name;
        EXPECT_EQ(bounceOfCall, c.bounceOfCall) << c.name;
        EXPECT_EQ(sm.BestScore(), c.storedBest) << c.name << ": the best moves only on Save";
    }
}

TEST(QXScoreManager, PointsAreScaledByTheTurboAffectedMultiplier) {
    struct Case {
        int perfectRun;
        bool turbo;
        bool ignoreMultiplier;
        int points, expected;
    };
    // Turbo doubles the multiplier: a run of 1 gives 3 * 2 * 2 = 12 and a run of 2 gives 1 * 4 * 2
    // = 8. The last row skips both factors and keeps the 3.
    const Case cases[] = {
        {0, false, false, 3, 3}, {1, false, false, 3, 6}, {2, false, false, 3, 12},
        {1, true, false, 3, 12}, {2, true, false, 1, 8},  {2, true, true, 3, 3},
    };
    for (const Case& c : cases) {
        testing_support::Harness h;
        QXGameManager::PerfectBounceCount = c.perfectRun;
        ZMTurboManager::TurboMode = c.turbo;
        QXScoreManager sm(nullptr);
        sm.AddPoints(c.points, c.ignoreMultiplier);
        EXPECT_EQ(sm.Score(), c.expected) << c.perfectRun << " " << c.turbo << " " << c.ignoreMultiplier;
        EXPECT_EQ(sm.ScoreAddedSinceLastBounce(), c.expected);
        // Ending the round clears the points gathered since the last bounce; the total must not
        // change.
        sm.EndScoreRound();
        EXPECT_EQ(sm.ScoreAddedSinceLastBounce(), 0);
        EXPECT_EQ(sm.Score(), c.expected);
    }
}

TEST(QXScoreManager, SaveStoresOnlyABeatenBest) {
    struct Case {
        int storedBest, gameScore, expectedStored;
    };
    // The second row lands exactly on the best, which is not a beat. The last shows that a first
    // point is enough against an empty record.
    const Case cases[] = {{12, 7, 12}, {12, 12, 12}, {12, 15, 15}, {0, 1, 1}};
    for (const Case& c : cases) {
        testing_support::Harness h;
        ZMStats::HighScore(c.storedBest);
        QXScoreManager sm(nullptr);
        // Added without the multiplier, so the score equals the number in the row.
        sm.AddScore(c.gameScore, true);
        sm.Save();
        EXPECT_EQ(ZMStats::HighScore(), c.expectedStored) << c.gameScore << " over " << c.storedBest;
        EXPECT_EQ(sm.BestScore(), c.expectedStored);
    }
}

TEST(QXScoreManager, TurboAndNormalBestScoresStayApart) {
    testing_support::Harness h;
    BRVBasicData::SetInt(ZUMI::Stat::HighScore, 30);
    BRVBasicData::SetInt(ZUMI::Stat::HighScoreTurbo, 5);
    // Set before the manager is built, since the mode at construction decides which record is
    // read.
    ZMTurboManager::TurboMode = true;
    QXScoreManager sm(nullptr);
    EXPECT_EQ(sm.BestScore(), 5) << "the turbo best while turbo mode is on";
    sm.AddScore(20, true);
    sm.Save();
    EXPECT_EQ(BRVBasicData::GetInt(ZUMI::Stat::HighScoreTurbo, 0), 20);
    EXPECT_EQ(BRVBasicData::GetInt(ZUMI::Stat::HighScore, 0), 30) << "the normal record is untouched";
    ZMTurboManager::TurboMode = false;
    // The best was read when turbo was on; the reset makes the manager read the normal record
    // after the switch.
    sm.Reset();
    EXPECT_EQ(sm.BestScore(), 30) << "a reset reads the record of the mode that is on";
    // 25 would beat the turbo record of 20, so comparing with the wrong record would overwrite the
    // 30.
    sm.AddScore(25, true);
    sm.Save();
    EXPECT_EQ(BRVBasicData::GetInt(ZUMI::Stat::HighScore, 0), 30) << "25 does not beat 30";
}

TEST(QXScoreManager, WritingScoreOrBestChangesNothing) {
    testing_support::Harness h;
    ZMStats::HighScore(9);
    QXScoreManager sm(nullptr);
    sm.AddScore(4, true);
    // The overloads with an argument look like setters but leave the values alone; points come in
    // through AddScore.
    sm.Score(100);
    sm.BestScore(0);
    EXPECT_EQ(sm.Score(), 4);
    EXPECT_EQ(sm.BestScore(), 9);
}

TEST(QXScoreManager, ResetStartsANewGameAndClearsThePointsNotShown) {
    testing_support::Harness h;
    BeatRecorder r;
    QXScoreManager sm(&r);
    // 50 is out of reach of the 7 points added next, so it is the reset that empties the
    // thresholds.
    sm.AddUserScore({{"f1", "Friend"}, 50});
    sm.AddScore(7, true);
    // Changed behind the manager's back: reading 3 afterwards shows that the reset fetches the
    // best again.
    ZMStats::HighScore(3);
    sm.Reset();
    EXPECT_EQ(sm.Score(), 0);
    EXPECT_EQ(sm.ScoreAddedSinceLastBounce(), 0);
    EXPECT_EQ(sm.BestScore(), 3);
    ASSERT_NE(sm.scoreThresholdSet, nullptr);
    EXPECT_TRUE(sm.scoreThresholdSet->scoreThresholds.empty());
    // The 7 points had already passed the starting best of 0, so that call is dropped before the
    // new game is counted; 4 then beats the new best of 3.
    r.calls.clear();
    sm.AddScore(4, true);
    EXPECT_EQ(r.calls.size(), 1u) << "the new game beats its own starting best again";
}

TEST(QXScoreManager, AFriendsScoreIsAThresholdThatLeavesWhenPassed) {
    testing_support::Harness h;
    // A best of 1000 stays out of reach, which leaves the two friends' scores as the thresholds to
    // pass.
    ZMStats::HighScore(1000);
    QXScoreManager sm(nullptr);
    sm.AddUserScore({{"f1", "Ann"}, 5});
    sm.AddUserScore({{"f2", "Bo"}, 8});
    ASSERT_EQ(sm.scoreThresholdSet->scoreThresholds.size(), 2u);
    // The name is found on the derived class, hence the cast. The set keeps ownership, so this
    // pointer must not be used once the threshold has left the set.
    auto* first = dynamic_cast<BRVPlayerScoreThreshold*>(sm.scoreThresholdSet->scoreThresholds[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Username(), "Ann");
    EXPECT_EQ(first->Score(), 5);
    // Reaching 5 exactly is enough for Ann's threshold to leave, unlike the own best, which has to
    // be exceeded.
    sm.AddScore(5, true);
    ASSERT_EQ(sm.scoreThresholdSet->scoreThresholds.size(), 1u);
    EXPECT_EQ(sm.scoreThresholdSet->scoreThresholds[0]->Score(), 8);
    sm.AddScore(10, true);
    EXPECT_TRUE(sm.scoreThresholdSet->scoreThresholds.empty());
}

TEST(QXScoreManager, TheScoreHoldsAtTheLargestWholeNumber) {
    testing_support::Harness h;
    // A run of 2 with turbo on multiplies by 8, so the largest int overflows in the multiplication
    // already, and the next 5 * 8 = 40 would overflow in the addition. Both the total and the
    // points since the last bounce must stop at the limit.
    QXGameManager::PerfectBounceCount = 2;
    ZMTurboManager::TurboMode = true;
    QXScoreManager sm(nullptr);
    sm.AddScore(std::numeric_limits<int>::max(), false);
    sm.AddScore(5, false);
    EXPECT_EQ(sm.Score(), std::numeric_limits<int>::max());
    EXPECT_EQ(sm.ScoreAddedSinceLastBounce(), std::numeric_limits<int>::max());
}

TEST(QVPlayerScore, ABetterScoreIsAboveIt) {
    const QVPlayerScore p("Ann", 10);
    EXPECT_EQ(p.playerName, "Ann");
    // An equal score is not better; the comparison is strict.
    EXPECT_FALSE(p.ScoreIsBetter(10));
    EXPECT_TRUE(p.ScoreIsBetter(11));
    EXPECT_FALSE(p.ScoreIsBetter(9));
}
