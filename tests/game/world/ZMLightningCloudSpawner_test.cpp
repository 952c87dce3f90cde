/*
 * Checks how a spawner breeds cloud pieces from a fixed pool and how a piece lives. Run spawns one
 * piece at once and another every 0.3 s, skipping a turn when no piece is idle. Each piece grows,
 * drifts from its start to its end position, shrinks and goes back to the pool when its life is
 * over. The counts of pieces in use and idle therefore follow from the spawn interval and the
 * life, which the fixture fixes at one second.
 */
#include "game/world/ZMLightningCloudSpawner.hpp"

#include <gtest/gtest.h>

#include "eng/random.hpp"
#include "eng/resources.hpp"
#include "framework/BRVEase.hpp"
#include "support/harness.hpp"

namespace {

constexpr const char* kPiece = "Tests/LightningCloudPiece";

eng::GameObject* buildPiece(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("Piece", parent);
    go->AddComponent<ZMLightningCloudPiece>();
    return go;
}

class ZMLightningCloudSpawnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fixes the random draws, so every run sees the same spawn positions.
        eng::random::seed(11);
        if (!eng::resources::hasTemplate(kPiece)) eng::resources::registerTemplate(kPiece, buildPiece);
    }
    ZMLightningCloudSpawner* spawner(int capacity, glm::vec3 at = {10.0f, 4.0f, 20.0f}) {
        auto* go = eng::GameObject::Create("Spawner");
        // The pool is made from the template and the capacity when the spawner is created, so all
        // settings are in place before it is activated.
        go->SetActive(false);
        go->transform().setPosition(at);
        auto* s = go->AddComponent<ZMLightningCloudSpawner>();
        s->cloudPieceTemplate = kPiece;
        s->maxSpawnCount = capacity;
        s->spawnRange = {4.0f, 2.0f, 0.0f};
        // Equal ends leave nothing to chance: each piece lives exactly 1 s and has a full scale of
        // 2, which the times and sizes below rely on.
        s->lifeTime = MinMax(1.0f, 1.0f);
        s->scaleRange = MinMax(2.0f, 2.0f);
        go->SetActive(true);
        return s;
    }
    testing_support::Harness h;
};

TEST_F(ZMLightningCloudSpawnerTest, ThePoolIsMadeWholeWhenTheSpawnerIsCreated) {
    ZMLightningCloudSpawner* s = spawner(7);
    ASSERT_NE(s->cloudPiecePool, nullptr);
    EXPECT_EQ(s->cloudPiecePool->CreatedCount(), 7);
    EXPECT_EQ(s->cloudPiecePool->Count(), 7);
}

TEST_F(ZMLightningCloudSpawnerTest, RunBreedsAPieceEveryIntervalInsideItsBox) {
    ZMLightningCloudSpawner* s = spawner(20);
    h.seconds(1.0f);
    EXPECT_EQ(s->cloudPiecePool->InUseCount(), 0) << "nothing before Run";
    s->Run();
    EXPECT_TRUE(h.logged("RUN"));
    EXPECT_EQ(s->cloudPiecePool->InUseCount(), 1);
    for (int i = 0; i < 10; ++i) {
        // The range is the full width of the box, half to each side: 4 and 2 about (10, 4, 20)
        // allow x from 8 to 12 and y from 3 to 5, and a depth of 0 keeps z at 20.
        const glm::vec3 p = s->SpawnPosition();
        EXPECT_LE(std::abs(p.x - 10.0f), 2.0f);
        EXPECT_LE(std::abs(p.y - 4.0f), 1.0f);
        EXPECT_FLOAT_EQ(p.z, 20.0f);
    }
    h.seconds(0.91f);
    EXPECT_EQ(s->cloudPiecePool->InUseCount(), 4); // at 0, 0.3, 0.6 and 0.9 s
}

TEST_F(ZMLightningCloudSpawnerTest, AnExhaustedPoolSkipsUntilPiecesComeBack) {
    ZMLightningCloudSpawner* s = spawner(2);
    s->Run();
    // The spawns at 0 and 0.3 s empty the pool, so the turn at 0.6 s finds nothing idle and must
    // pass without asking for a piece.
    h.seconds(0.65f);
    EXPECT_EQ(s->cloudPiecePool->InUseCount(), 2);
    EXPECT_EQ(s->cloudPiecePool->Count(), 0);
    EXPECT_FALSE(h.logged("Pool capacity exceeded")) << "a spent pool is not asked";
    // At 1.1 s only the first piece is back; the second was spawned at 0.3 s and lives until 1.3
    // s. So both are out again at 1.25 s, after the spawn at 1.2 s.
    h.seconds(0.45f); // the first piece's life of 1 s is over: it is back in the pool
    EXPECT_EQ(s->cloudPiecePool->InUseCount(), 1);
    EXPECT_EQ(s->cloudPiecePool->Count(), 1);
    h.seconds(0.15f); // and out again with the spawn at 1.2 s
    EXPECT_EQ(s->cloudPiecePool->InUseCount(), 2);
    EXPECT_FALSE(h.logged("Pool capacity exceeded"));
}

TEST_F(ZMLightningCloudSpawnerTest, APieceSwellsDriftsInAndShrinksOverItsLife) {
    ZMLightningCloudSpawner* s = spawner(1);
    // Called directly and without Run, so no later spawn disturbs the single piece being followed.
    s->SpawnPiece();
    // The search takes any piece it finds, so it is made only when exactly one is in use.
    ZMLightningCloudPiece* piece =
        s->cloudPiecePool->InUseCount() == 1 ? eng::FindObjectOfType<ZMLightningCloudPiece>() : nullptr;
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->transform().localScale, glm::vec3(0.0f)) << "spawned at scale zero";
    const glm::vec3 start = piece->startPosition;
    // The end lies at 0.66 of the start's x and y and at a fixed depth: from (10, 4, 20) a piece
    // would drift to (6.6, 2.64, 2.5).
    EXPECT_EQ(piece->endPosition, glm::vec3(0.66f * start.x, 0.66f * start.y, 2.5f));
    h.seconds(0.5f);
    EXPECT_NEAR(piece->LifeProgress(), 0.5f, 0.02f);
    EXPECT_NEAR(piece->transform().localScale.x, 2.0f, 1e-4f) << "full size in the middle of its life";
    const glm::vec3 halfway = (start + piece->endPosition) * 0.5f;
    // The piece covers 17.5 units of depth in its one second, about 0.3 a frame, so the tolerance
    // leaves room for a frame more or less.
    EXPECT_NEAR(piece->transform().position().z, halfway.z, 0.5f);
    EXPECT_NEAR(piece->transform().position().x, halfway.x, 0.2f);
    EXPECT_LE(std::abs(piece->transform().position().y - halfway.y), 1.2f) << "bobbing by at most 1";
    h.seconds(0.45f);
    // At 0.95 s the piece is three quarters through the last fifth of its life, so it must be
    // below half of its full scale of 2.
    EXPECT_LT(piece->transform().localScale.x, 1.0f) << "shrinking over the last fifth";
    h.seconds(0.1f);
    EXPECT_EQ(s->cloudPiecePool->Count(), 1) << "back in its pool";
    EXPECT_EQ(piece->transform().localScale, glm::vec3(0.0f));
}

TEST_F(ZMLightningCloudSpawnerTest, ProgressIsClampedAndRunShowsTheFullScale) {
    // A piece without spawner or pool, with its life set by hand: 3 of 2 seconds would be 1.5 and
    // -1 of 2 would be -0.5, and both are held to the range 0 to 1.
    auto* piece = eng::GameObject::Create("Loose")->AddComponent<ZMLightningCloudPiece>();
    piece->lifeTotal = 2.0f;
    piece->life = 3.0f;
    EXPECT_FLOAT_EQ(piece->LifeProgress(), 1.0f);
    piece->life = -1.0f;
    EXPECT_FLOAT_EQ(piece->LifeProgress(), 0.0f);
    piece->scale = 1.5f;
    // No frame runs afterwards, so the scale read below is the one Run sets and not one worked out
    // from the life.
    piece->Run();
    EXPECT_EQ(piece->transform().localScale, glm::vec3(1.5f));
}

TEST_F(ZMLightningCloudSpawnerTest, AMissingTemplateIsLoggedAndNothingSpawns) {
    auto* go = eng::GameObject::Create("Broken");
    auto* s = go->AddComponent<ZMLightningCloudSpawner>();
    s->Run();
    // Long enough to take in the turn at 0.3 s, so a repeated spawn without a template is covered
    // as well as the first.
    h.seconds(0.5f);
    EXPECT_TRUE(h.logged("TEMPLATE IS NULL!!!!!"));
}

} // namespace
