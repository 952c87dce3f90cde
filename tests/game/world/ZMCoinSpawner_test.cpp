/*
 * Tests how coin formations are chosen, spawned and cleared as the shape bounces. A spawner picks
 * a formation that fits the current level, takes its coins from a pool and lists them as active.
 * Bounces then wear the coins down, and an emptied list asks for a new formation through a flag
 * that a later bounce acts on. Tutorial state is static and can cap the difficulty or hold
 * spawning back, so the fixture settles it before each test. The final test covers how a formation
 * records its positions.
 */
#include "game/world/ZMCoinSpawner.hpp"

#include <gtest/gtest.h>

#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "support/harness.hpp"
#include "world_helpers.hpp"

namespace {

class ZMCoinSpawnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        worldtest::registerCoinTemplates();
        worldtest::makeDynamicRoot();
        worldtest::tutorialMessagesDone();
        // With this set, the CoinCollect stage below does not hold spawning back. The test for
        // that stage clears it again.
        ZMTutorialManager::fireballTutorialComplete = true;
        tutorialManager = eng::GameObject::Create("Tutorial")->AddComponent<ZMTutorialManager>();
        tutorialManager->tutorialStage = ZMTutorialStage::CoinCollect; // a tilt message would show
    }
    // Coins stand one unit apart along x from 0, so coin 1 sits at x = 1. The count may exceed
    // what the pool can supply, which one test relies on.
    ZMCoinFormation* formation(int difficulty, int coins) {
        auto* f = eng::GameObject::Create("Formation")->AddComponent<ZMCoinFormation>();
        f->difficulty = difficulty;
        for (int i = 0; i < coins; ++i)
            f->coinPositions.push_back({static_cast<float>(i), 10.0f, -2.0f});
        return f;
    }
    ZMCoinSpawner* makeSpawner(std::vector<ZMCoinFormation*> fs) {
        auto* go = eng::GameObject::Create("CoinSpawner");
        // The object stays inactive until its template and formations are filled in, so the
        // spawner does not start up with an empty list.
        go->SetActive(false);
        auto* s = go->AddComponent<ZMCoinSpawner>();
        s->coinTemplate = "Test/Coin";
        for (auto* f : fs)
            s->formations.emplace_back(f);
        go->SetActive(true);
        return s;
    }
    testing_support::Harness h;
    ZMTutorialManager* tutorialManager = nullptr;
};

TEST_F(ZMCoinSpawnerTest, WithoutAGameTheLevelIsMinusOneAndOnlyItsWindowQualifies) {
    auto* easy = formation(-1, 2);
    auto* hard = formation(2, 3);
    auto* s = makeSpawner({easy, hard});
    // The highest difficulty comes from the whole list, whether or not a formation qualifies at
    // the current level.
    EXPECT_EQ(s->highestDifficulty, 2);
    EXPECT_EQ(s->GetRandomFormationWithDifficulty(-1), easy);
    EXPECT_EQ(s->GetRandomFormationWithDifficulty(-3), nullptr);
    ZMTutorial::Message_TiltToCollect(true); // armed: only a formation above difficulty 0 shows it
    // Finishing the tutorial spawns at once, without waiting for a bounce; the two coins show that
    // the easy formation was chosen.
    QXGameManager::OnTutorialComplete.raise();
    EXPECT_EQ(s->activeCoins.size(), 2u);
    EXPECT_TRUE(ZMTutorial::Message_TiltToCollect()) << "no tilt message for an easy formation";
}

TEST_F(ZMCoinSpawnerTest, SpawnedCoinsStayInTheSceneAtTheirPlaces) {
    auto* s = makeSpawner({formation(-1, 2)});
    s->SpawnRandomFormation();
    ASSERT_EQ(s->activeCoins.size(), 2u);
    ZMCoin* c = s->activeCoins[1].get();
    EXPECT_EQ(c->transform().parent(), nullptr);
    EXPECT_FALSE(c->gameObject().dontDestroyOnLoad());
    EXPECT_FLOAT_EQ(c->transform().position().x, 1.0f);
    // Two lives mean that a coin outlasts the first bounce and leaves on the second.
    EXPECT_EQ(c->currentLife, 2);
    EXPECT_EQ(c->coinSpawner.get(), s);
}

TEST_F(ZMCoinSpawnerTest, NoCandidateRetriesOnTheNextBounce) {
    // Without a game the level is -1, so a formation of difficulty 3 does not qualify.
    auto* s = makeSpawner({formation(3, 2)});
    s->SpawnRandomFormation();
    EXPECT_TRUE(s->activeCoins.empty());
    EXPECT_TRUE(s->spawnOnNextBounce);
    QXGameManager::OnShapeBounced.raise();
    // The bounce tried again and failed again, so the request stays up for the following one.
    EXPECT_TRUE(s->spawnOnNextBounce);
}

TEST_F(ZMCoinSpawnerTest, TwoCandidatesAlternateStrictly) {
    auto* a = formation(-1, 1);
    auto* b = formation(-2, 1);
    auto* s = makeSpawner({a, b});
    // The first pick is free. After it, refusing to repeat the last formation leaves one choice
    // out of two, which is what makes the order strict.
    ZMCoinFormation* last = s->GetRandomFormationWithDifficulty(-1);
    for (int i = 0; i < 8; ++i) {
        ZMCoinFormation* next = s->GetRandomFormationWithDifficulty(-1);
        EXPECT_NE(next, last);
        last = next;
    }
}

TEST_F(ZMCoinSpawnerTest, PendingTutorialMessagesCapTheDifficultyAtZero) {
    ZMTutorial::Message_TiltToCollect(true);
    ZMTutorial::Message_AvoidFireball(true);
    auto* s = makeSpawner({formation(-1, 1)});
    s->SpawnRandomFormation();
    EXPECT_TRUE(h.logged("CAPPED COIN SPAWNER DUE TO INITIAL FIREBALL!"));
    // The cap lowers the level to choose from but does not stop the spawn: a formation of
    // difficulty -1 is still under it.
    EXPECT_EQ(s->activeCoins.size(), 1u);
}

TEST_F(ZMCoinSpawnerTest, UncollectedCoinsLeaveOnTheSecondBounceAndANewFormationFollows) {
    auto* s = makeSpawner({formation(-1, 3)});
    s->SpawnRandomFormation();
    QXGameManager::OnShapeBounced.raise();
    EXPECT_EQ(s->activeCoins.size(), 3u);
    // The first bounce takes each coin from two lives to one, and nothing leaves yet.
    EXPECT_EQ(s->activeCoins[0]->currentLife, 1);
    QXGameManager::OnShapeBounced.raise();
    EXPECT_TRUE(s->activeCoins.empty());
    // The bounce that removes the last coins only raises the request. The new formation arrives
    // one bounce later, so clearing and spawning do not share a bounce.
    EXPECT_TRUE(s->spawnOnNextBounce);
    QXGameManager::OnShapeBounced.raise();
    EXPECT_EQ(s->activeCoins.size(), 3u);
}

TEST_F(ZMCoinSpawnerTest, CollectingLeavesTheOthersLivesAndTheLastOneBringsASpawn) {
    auto* s = makeSpawner({formation(-1, 2)});
    s->SpawnRandomFormation();
    ZMCoin* first = s->activeCoins[0].get();
    first->Collect();
    ASSERT_EQ(s->activeCoins.size(), 1u);
    // A collected coin leaves the list without costing the others a life; only bounces do that.
    EXPECT_EQ(s->activeCoins[0]->currentLife, 2);
    EXPECT_FALSE(s->spawnOnNextBounce);
    // The list has closed up, so index 0 is now the second coin.
    s->activeCoins[0]->Collect();
    EXPECT_TRUE(s->spawnOnNextBounce);
}

TEST_F(ZMCoinSpawnerTest, TheCoinCollectStageHoldsAPendingSpawnBack) {
    auto* s = makeSpawner({formation(-1, 2)});
    auto* tm = tutorialManager;
    tm->tutorialStage = ZMTutorialStage::CoinCollect;
    ZMTutorialManager::fireballTutorialComplete = false;
    s->spawnOnNextBounce = true;
    QXGameManager::OnShapeBounced.raise();
    EXPECT_TRUE(h.logged("SuppressCoinSpawning"));
    EXPECT_TRUE(s->activeCoins.empty());
    // The request is kept while the stage holds it back, so the spawn is delayed and not lost.
    EXPECT_TRUE(s->spawnOnNextBounce);
}

TEST_F(ZMCoinSpawnerTest, GameCompleteTakesEveryCoinBackAndTheNextBounceOnlyClears) {
    auto* s = makeSpawner({formation(-1, 4)});
    s->SpawnRandomFormation();
    QXGameManager::OnGameComplete.raise();
    EXPECT_TRUE(s->activeCoins.empty());
    // Count gives the idle coins, so four means that the whole formation is back in the pool.
    EXPECT_EQ(s->coinPool->Count(), 4);
    EXPECT_TRUE(h.logged("RemoveCOin: Coin [0]"));
    EXPECT_TRUE(s->removeOnNextBounce);
    QXGameManager::OnShapeBounced.raise();
    EXPECT_FALSE(s->removeOnNextBounce);
    // This bounce uses up the removal flag and spawns nothing, although the list is empty.
    EXPECT_TRUE(s->activeCoins.empty());
}

TEST_F(ZMCoinSpawnerTest, RemoveCoinsIsSafeWithoutASpawner) {
    // The call is static and no spawner exists yet, so it has to do nothing here.
    ZMCoinSpawner::RemoveCoins();
    auto* s = makeSpawner({formation(-1, 4)});
    s->SpawnRandomFormation();
    ZMCoinSpawner::RemoveCoins();
    EXPECT_TRUE(s->activeCoins.empty());
    // Unlike the end of a game, a direct removal leaves no flag behind for the next bounce.
    EXPECT_FALSE(s->removeOnNextBounce);
}

TEST_F(ZMCoinSpawnerTest, AFifthCoinIsRefusedByThePool) {
    auto* s = makeSpawner({formation(-1, 5)});
    s->SpawnRandomFormation();
    // The pool stops at four. The fifth position gets no coin and no empty entry in the list, and
    // the first four stay in play.
    EXPECT_EQ(s->activeCoins.size(), 4u);
    EXPECT_TRUE(h.logged("Pool capacity exceeded: Coin"));
}

TEST(ZMCoinFormation, CapturesChildPositionsInHierarchyOrder) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("F");
    go->transform().localPosition = {1, 0, 0};
    auto* f = go->AddComponent<ZMCoinFormation>();
    auto* a = eng::GameObject::Create("a", &go->transform());
    a->transform().localPosition = {0, 1, 0};
    eng::GameObject::Create("b", &a->transform())->transform().localPosition = {0, 1, 0};
    f->Save();
    ASSERT_EQ(f->coinPositions.size(), 2u);
    // Positions are recorded in world space: the formation at x = 1 plus the child at y = 1 gives
    // (1, 1, 0). The grandchild adds another 1 in y. A parent comes before its own child, and the
    // formation's own position is left out.
    EXPECT_EQ(f->coinPositions[0], glm::vec3(1, 1, 0));
    EXPECT_EQ(f->coinPositions[1], glm::vec3(1, 2, 0));
    f->difficulty = 3;
    EXPECT_EQ(f->ToString(), "[ZMCoinFormation] Difficulty:3");
}

} // namespace
