/*
 * Tests how a formation becomes markers and how these borrow coins. On its first frame the spawner
 * lays one marker per cell in a container, far above the view. A marker takes a coin from the pool
 * when it comes down into a visible band, and both go back when the coin is collected or the
 * marker leaves below. The tests lower the container by hand and then count markers, idle pool
 * objects and log messages.
 */
#include "game/world/ZMCoinRushSpawner.hpp"

#include <gtest/gtest.h>

#include "game/world/ZMCoinRushManager.hpp"
#include "support/harness.hpp"
#include "world_helpers.hpp"

namespace {

class ZMCoinRushSpawnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        worldtest::registerCoinTemplates();
        worldtest::makeDynamicRoot();
        // The formation list is static, so it is emptied before filling. The three formations have
        // 3, 1 and 2 cells, so the number of markers tells which was laid.
        auto& all = ZMCoinRushManager::CoinRushFormations();
        all.clear();
        all.push_back(ZMCoinRushFormation::CreateWithDataList({0, 0, 7, 0, 14, 2}));
        all.push_back(ZMCoinRushFormation::CreateWithDataList({3, 3}));
        all.push_back(ZMCoinRushFormation::CreateWithDataList({4, 4, 5, 5}));
        container = eng::GameObject::Create("Container");
    }
    // Sets templates and container while the object is inactive, then runs the one frame in which
    // Start lays the formation. Formations must therefore be in place before this call.
    ZMCoinRushSpawner* makeSpawner() {
        auto* go = eng::GameObject::Create("RushSpawner");
        go->SetActive(false);
        go->AddComponent<eng::AudioSource>()->playOnAwake = false;
        auto* s = go->AddComponent<ZMCoinRushSpawner>();
        s->coinTemplate = "Test/RushCoin";
        s->coinMarkerTemplate = "Test/RushMarker";
        s->rushMarkerContainer = eng::Ref<eng::Transform>(&container->transform());
        go->SetActive(true);
        h.frame(); // Start
        // Without a camera the band is [-1, 2]; the formation lies 100 units up.
        return s;
    }
    // Moves the container down so the markers cross the band.
    void lower(float y) {
        // The height is absolute, not a further drop: lower(-99) and then lower(-102) ends at
        // -102. The wait afterwards gives the spawner's loop time to look at the markers again.
        container->transform().localPosition = {0.0f, y, 0.0f};
        h.seconds(0.11f);
    }
    testing_support::Harness h;
    eng::GameObject* container = nullptr;
};

TEST_F(ZMCoinRushSpawnerTest, TheFormationLiesAHundredUnitsUpCentredOnTheSpawner) {
    // A leftover count, so that the reset to 0 by the new spawner can be seen.
    ZMCoinRushManager::RushCoinsCollected = 7;
    auto* s = makeSpawner();
    EXPECT_EQ(ZMCoinRushManager::RushCoinsCollected, 0);
    ASSERT_EQ(s->activeMarkers.size(), 3u);
    // Column 7 is the middle of the 15 columns and lies on the spawner, so x 0 lands at -7 and x
    // 14 at 7; row 2 lies at 100 + 2.
    EXPECT_EQ(s->activeMarkers[0]->transform().position(), glm::vec3(-7.0f, 100.0f, 0.0f));
    EXPECT_EQ(s->activeMarkers[2]->transform().position(), glm::vec3(7.0f, 102.0f, 0.0f));
    EXPECT_EQ(s->activeMarkers[0]->transform().parent(), &container->transform());
    EXPECT_FALSE(s->activeMarkers[0]->coin);
}

TEST_F(ZMCoinRushSpawnerTest, TheFirstRushOfAGameLaysFormationZeroAndTheIndexWraps) {
    auto* s = makeSpawner(); // no rush completed in this game (no game manager): formation 0
    EXPECT_EQ(s->activeMarkers.size(), 3u);
    // 4 modulo 3 is 1, the formation with one cell. Its marker joins those already out: 3 + 1 = 4.
    s->SpawnFormationWithIndex(4); // the fifth rush with 3 formations: formation 1, one coin
    EXPECT_EQ(s->activeMarkers.size(), 4u);
}

TEST_F(ZMCoinRushSpawnerTest, MarkersTakeCoinsComingDownThroughTheTopAndCollectingReturnsBoth) {
    auto* s = makeSpawner();
    lower(-99.0f); // row 0 at y 1: inside the band, crossed the top
    ZMCoinRushMarker* m = s->activeMarkers[0].get();
    ASSERT_TRUE(m->coin);
    // Taken before collecting, because the marker gives up its coin in the process.
    ZMRushCoin* coin = m->coin.get();
    EXPECT_EQ(coin->transform().parent(), &m->transform());
    EXPECT_FALSE(s->activeMarkers[2]->coin); // row 2 at y 3: still above
    const int idle = s->CoinPool()->Count();
    coin->Collect();
    EXPECT_EQ(s->CoinPool()->Count(), idle + 1);
    EXPECT_EQ(ZMCoinRushManager::RushCoinsCollected, 1); // counted without a game manager
    // The marker goes back together with its coin and leaves the list, so index 0 is now the other
    // marker of row 0.
    EXPECT_EQ(s->activeMarkers.size(), 2u);
    EXPECT_TRUE(s->activeMarkers[0]->coin); // the other marker of row 0 still carries its coin
    EXPECT_FALSE(h.logged("ZMCoin should not be removed while inside a rush marker - investigate"));
}

TEST_F(ZMCoinRushSpawnerTest, UncollectedCoinsLeaveThroughTheBottomWithOneWarningEach) {
    auto* s = makeSpawner();
    lower(-99.0f);  // row 0 (two markers) at y 1: coins
    lower(-102.0f); // row 0 at y -2: below the band; row 2 at y 0: a coin
    ASSERT_EQ(s->activeMarkers.size(), 1u);
    EXPECT_TRUE(s->activeMarkers[0]->coin);
    int warnings = 0;
    // Adds one for each captured line that holds the warning, to show that two coins lost give two
    // warnings and no repeats.
    for (const auto& l : eng::log::captured())
        warnings += l.find("should not be removed while inside a rush marker") != std::string::npos;
    EXPECT_EQ(warnings, 2);
    // One coin and one marker are still out, so the pools hold 40 and 50 objects in all.
    EXPECT_EQ(s->CoinPool()->Count(), 39);
    EXPECT_EQ(s->MarkerPool()->Count(), 49);
}

TEST_F(ZMCoinRushSpawnerTest, TheLoopEndsWhenEveryMarkerIsBack) {
    makeSpawner();
    // Steps of one unit take both rows through the band, which is three units high, instead of
    // past it. At -106 the upper row is at 102 - 106 = -4, well below.
    for (float y = -97.0f; y >= -106.0f; y -= 1.0f)
        lower(y);
    EXPECT_TRUE(h.logged("No remaining active markers"));
}

TEST_F(ZMCoinRushSpawnerTest, NoFormationLaysNothingAndEndsAtOnce) {
    // With no formations there is no count to wrap the index by, so this case has to be caught
    // before one is chosen.
    ZMCoinRushManager::CoinRushFormations().clear();
    auto* s = makeSpawner();
    EXPECT_TRUE(s->activeMarkers.empty());
    EXPECT_TRUE(h.logged("there is no coin-rush formation"));
    EXPECT_TRUE(h.logged("No remaining active markers"));
}

TEST_F(ZMCoinRushSpawnerTest, AFormationOfTheFullCapacityUsesEveryMarker) {
    std::vector<std::int32_t> big;
    // Fills the grid row by row: 166 cells are 11 full rows of 15 and one cell in row 11.
    for (int i = 0; i < 166; ++i)
        big.insert(big.end(), {i % 15, i / 15});
    ZMCoinRushManager::CoinRushFormations() = {ZMCoinRushFormation::CreateWithDataList(big)};
    auto* s = makeSpawner();
    EXPECT_EQ(s->activeMarkers.size(), 166u);
    // The pool grows to exactly the number needed, without a complaint about its capacity.
    EXPECT_EQ(s->MarkerPool()->CreatedCount(), 166);
    EXPECT_FALSE(h.logged("Pool capacity exceeded"));
}

TEST_F(ZMCoinRushSpawnerTest, PlayCollectSoundIsQuietWithoutASpawner) {
    // No spawner was made in this test; the static call has to return without one and without
    // logging.
    ZMCoinRushSpawner::PlayCollectSound();
    EXPECT_FALSE(h.logged("no audio source"));
}

TEST(ZMRushCoin, RestsThenHalfTurnsEveryTwoSeconds) {
    testing_support::Harness h;
    auto* c = eng::GameObject::Create("RushCoin")->AddComponent<ZMRushCoin>();
    // The cycle lasts 2 s: rest at 180 degrees until 1.4 s, then a half turn in 0.6 s. At 1.6 s a
    // third of the turn's time has gone.
    EXPECT_FLOAT_EQ(c->SpinAngleAt(0.0f), 180.0f);
    EXPECT_FLOAT_EQ(c->SpinAngleAt(1.39f), 180.0f);
    EXPECT_NEAR(c->SpinAngleAt(1.6f), 180.0f + 180.0f * 2.0f / 9.0f, 0.01f); // QuadInOut(1/3) = 2/9
    // At 1.9 s the turn is 5/6 through, eased to 17/18: 180 + 170 = 350, less 180 gives 170.
    EXPECT_NEAR(c->SpinAngleAt(1.9f), 170.0f, 0.01f);                        // past 270: minus 180
    EXPECT_NEAR(c->SpinAngleAt(2.0f), 180.0f, 0.01f);
    auto* marker = eng::GameObject::Create("M");
    marker->transform().localPosition = {1.0f, 3.0f, 0.0f};
    // The offset is worked out from the marker's position, so coins in different places can turn
    // at different moments.
    c->SetOffsetTime(marker->transform());
    EXPECT_FLOAT_EQ(c->spinOffsetTime, 0.08f);
}

} // namespace
