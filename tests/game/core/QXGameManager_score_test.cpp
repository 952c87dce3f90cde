// The game manager over a game's score manager and statistics: points reach the score with the
// multiplier, the score drives the speed-up, the fireball chance and the difficulty, the counters reach
// the statistics, a beaten best is logged, and the score label goes to the loaded heads-up display.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/IGameHeadsUpDisplay.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/ZMGameStats.hpp"
#include "game/core/ZMTutorial.hpp"
#include "tests/game/core/GameWorld.hpp"

namespace {
// A game world whose manager has made this game's score manager and statistics.
struct ScoredWorld : GameWorld {
    // Installs what a plain GameWorld leaves out. The score manager is given the game manager it
    // works for, and both objects belong to this world's manager, so scores start afresh with each
    // ScoredWorld.
    ScoredWorld() {
        ZMTutorial::Message_TiltToCollect(false); // the coin lesson would hold fireballs back
        gm->scoreManager = std::make_shared<QXScoreManager>(gm);
        gm->gameStats = std::make_shared<ZMGameStats>();
    }
    // Needs the score manager made in the constructor; there is no null check.
    int score() const { return gm->scoreManager->Score(); }
};

// Records what the game manager shows.
struct HudRecorder : BRVScreen, IGameHeadsUpDisplay {
    // Empty until the first SetScore, so a display that was never called cannot be mistaken for
    // one showing 0.
    std::optional<int> shownScore;
    bool skipped = false;
    void SetScore(int score, bool skipAnimation) override {
        shownScore = score;
        skipped = skipAnimation;
    }
    void SetScoreChanged(int) override {}
    void DisplayMove(int, int, int) override {}
};
} // namespace

TEST(QXGameManagerScore, PointsReachTheScoreTimesTheMultiplier) {
    ScoredWorld w;
    struct Step {
        int perfectRun, points, expected;
    };
    // The total runs on from step to step: 3 times 1 is 3, plus 2 times 2 is 7, plus 1 times 4 is
    // 11, plus 1 times 1 is 12.
    const Step steps[] = {{0, 3, 3}, {1, 2, 7}, {2, 1, 11}, {0, 1, 12}};
    for (const Step& s : steps) {
        QXGameManager::PerfectBounceCount = s.perfectRun;
        QXGameManager::AddPoints(s.points);
        EXPECT_EQ(w.score(), s.expected);
    }
    w.gm->AddScore(5, true);
    EXPECT_EQ(w.score(), 17) << "ignoring the multiplier";
}

TEST(QXGameManagerScore, TheScoreDrivesSpeedFireballsAndDifficulty) {
    struct Case {
        int score, bounces;
        bool speedsUp;
        float fireballChance; // with one piece missing
        int difficulty;
    };
    // Pairs around the limits: the speed-up begins at 10 points, not 9, and at 25 points the 18th
    // bounce lifts the difficulty from -1 to 0. At 101 the score has passed the first rush's 100,
    // which ends the fireballs.
    const Case cases[] = {
        {0, 0, false, 0.0f, -2},  {9, 0, false, 0.0f, -2}, {10, 0, true, 0.0f, -2}, {25, 17, true, 0.25f, -1},
        {25, 18, true, 0.25f, 0}, {45, 0, true, 0.25f, 0}, {60, 0, true, 0.25f, 1}, {101, 0, true, 0.0f, 2},
    };
    for (const Case& c : cases) {
        ScoredWorld w;
        w.gm->AddScore(c.score, true);
        w.gm->gameStats->BounceTotal = c.bounces;
        QXGameManager::IncrementGameSpeed();
        EXPECT_EQ(w.gm->gameSpeed > 1.0f, c.speedsUp) << c.score;
        // The statistics follow the manager's speed when it rises and otherwise keep 1.
        EXPECT_FLOAT_EQ(w.gm->gameStats->GameSpeed, c.speedsUp ? w.gm->gameSpeed : 1.0f) << c.score;
        // Lowered after the speed check, because the expected chances apply to a platform with a
        // piece missing.
        w.piece(0)->SetRaised(false);
        EXPECT_FLOAT_EQ(QXGameManager::FireballSpawnChance(false), c.fireballChance) << c.score;
        EXPECT_EQ(QXGameManager::DifficultyLevel(), c.difficulty) << c.score << " " << c.bounces;
    }
}

TEST(QXGameManagerScore, CountersReachTheStatistics) {
    ScoredWorld w;
    QXGameManager::OnFireballSpawn();
    QXGameManager::OnFireballSpawn();
    QXGameManager::OnFireballCollide();
    QXGameManager::PerfectBounceCount = 2;
    // The multiplier for a run of 2 is 4, and this call is what carries it into the statistics as
    // the maximum.
    w.gm->AddPerfectBounce();
    EXPECT_EQ(w.gm->gameStats->FireballsSpawned, 2);
    EXPECT_EQ(w.gm->gameStats->FireballsHit, 1);
    EXPECT_EQ(w.gm->gameStats->MultiplierMax, 4);
    QXGameManager::PerfectBounceCount = 0;
    // Now the multiplier is 1, so a plain assignment in place of a maximum would show up here.
    w.gm->AddPerfectBounce();
    EXPECT_EQ(w.gm->gameStats->MultiplierMax, 4) << "the highest is kept";
}

TEST(QXGameManagerScore, TheRushesSetTheFireballCutOff) {
    ScoredWorld w;
    w.gm->AddScore(96, true); // 96 + 5 is above the first rush's 100
    w.piece(0)->SetRaised(false);
    EXPECT_FLOAT_EQ(QXGameManager::FireballSpawnChance(false), 0.0f);
    // The same score of 96 is now far below the limit, since 101 is less than 500, so fireballs
    // come back.
    w.gm->gameStats->Rushes = 1; // the next rush comes at 500
    EXPECT_FLOAT_EQ(QXGameManager::FireballSpawnChance(false), 0.25f);
}

TEST(QXGameManagerScore, ABeatenBestIsLoggedOnce) {
    ScoredWorld w;
    ZMStats::HighScore(2);
    // Comes after the best has been stored, so that this game begins with 2 as the value to beat.
    w.gm->scoreManager->Reset();
    for (int i = 0; i < 5; ++i)
        QXGameManager::AddPoints(1);
    // The third point makes 3 and beats 2. Points four and five are higher still but must stay
    // silent, which the shorter text on the next line checks by counting every such message.
    EXPECT_EQ(testing_support::countLogged("Beat Highscore, was 2 now 3"), 1);
    EXPECT_EQ(testing_support::countLogged("Beat Highscore"), 1);
}

TEST(QXGameManagerScore, TheScoreLabelGoesToTheLoadedHeadsUpDisplay) {
    ScoredWorld w;
    w.gm->AddScore(7, true);
    w.gm->UpdateScoreLabel(false);
    EXPECT_TRUE(w.h.logged("NO Game UI")) << "no heads-up display loaded yet";
    auto* hud = eng::GameObject::Create("HUD")->AddComponent<HudRecorder>();
    BRVUI::AddScreen(hud);
    w.gm->UpdateScoreLabel(false);
    EXPECT_EQ(hud->shownScore, 7);
    EXPECT_FALSE(hud->skipped);
    // An explicit value replaces the real score of 7 on the display, and the first argument
    // reaches it as skipAnimation.
    w.gm->UpdateScoreLabel(true, 40);
    EXPECT_EQ(hud->shownScore, 40);
    EXPECT_TRUE(hud->skipped);
    // The screen list is static, so the recorder is taken out before its world goes.
    BRVUI::RemoveScreenIfLoaded(hud);
}

// Uses the plain GameWorld on purpose: a manager exists, but its score manager is null. Points and
// fireballs are then dropped, and the difficulty is the -2 of a score of 0.
TEST(QXGameManagerScore, WithoutThisGamesScoreManagerTheScoreIsZero) {
    GameWorld w;
    QXGameManager::AddPoints(5);
    QXGameManager::OnFireballSpawn();
    EXPECT_EQ(QXGameManager::DifficultyLevel(), -2);
    EXPECT_EQ(w.gm->scoreManager, nullptr);
}
