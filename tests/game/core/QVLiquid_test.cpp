// The lava ripple surface: strikes and their clamping, the ray-cast splash (cells clamped to 0 .. 31 and
// then into the grid), dead shapes falling in, one step of the wave and the mesh heights it shows, and
// the time-scale freeze that ignores the pause flag.
#include "game/core/QVLiquid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVTime.hpp"
#include "game/core/QXShape.hpp"
#include "render/FlatGridMesh.hpp"
#include "support/harness.hpp"

namespace {

class QVLiquidTest : public ::testing::Test {
  protected:
    void Make(int res, glm::vec3 place = {0.0f, 0.0f, 0.0f}, float size = 1.0f) {
        go = eng::GameObject::Create("Lava");
        go->transform().localPosition = place;
        go->transform().localScale = {size, 1.0f, size};
        go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(
            meshgen::makeFlatGrid({.cellsAcross = res - 1, .cellsDown = res - 1, .splitVertices = false}));
        go->AddComponent<eng::render::MeshRenderer>();
        go->AddComponent<eng::BoxCollider>(eng::BoxColliderDef{.size = glm::vec3(1.0f, 0.02f, 1.0f)});
        liquid = go->AddComponent<QVLiquid>();
        liquid->res = res;
        eng::time::setTimeScale(0.0f); // started, but not stepping, so strikes stay where they land
        h.frame();
    }
    float cell(int x, int y) { return liquid->GetBuffer(liquid->buffer1, x, y); }
    testing_support::Harness h;
    eng::GameObject* go = nullptr;
    QVLiquid* liquid = nullptr;
};

TEST_F(QVLiquidTest, StartMakesThreeZeroBuffersOfResSquared) {
    Make(11);
    EXPECT_EQ(liquid->resSq, 121);
    for (const auto* b : {&liquid->buffer1, &liquid->buffer2, &liquid->tempBuffer}) {
        ASSERT_EQ(b->size(), 121u);
        EXPECT_EQ(std::count(b->begin(), b->end(), 0.0f), 121);
    }
    EXPECT_EQ(liquid->newVertices.size(), 121u);
}

struct StrikeCase {
    int x, y;
    float power;
    bool keepMax;
    int cellX, cellY; // where the centre lands
    float centre;     // what it holds afterwards (on an empty surface)
};

TEST_F(QVLiquidTest, StrikesLandClampedAndCornersAreOverwrittenUnlessKeepMax) {
    const StrikeCase cases[] = {
        {5, 5, 1.0f, false, 5, 5, 1.0f},    // inner: the centre keeps the full power
        {30, 30, 1.0f, true, 10, 10, 1.0f}, // past the grid: lands on the last cell
        {0, 0, 1.0f, false, 0, 0, 0.8f},    // corner: the clamped neighbours overwrite it
        {10, 0, 2.0f, false, 10, 0, 1.6f},  {0, 0, 1.0f, true, 0, 0, 1.0f},
    };
    Make(11);
    for (const StrikeCase& c : cases) {
        std::fill(liquid->buffer1.begin(), liquid->buffer1.end(), 0.0f);
        liquid->SplashAtXY(c.x, c.y, c.power, c.keepMax);
        EXPECT_FLOAT_EQ(cell(c.cellX, c.cellY), c.centre) << c.x << "," << c.y;
    }
    std::fill(liquid->buffer1.begin(), liquid->buffer1.end(), 0.0f);
    liquid->SplashAtXY(5, 5, 1.0f, false);
    EXPECT_FLOAT_EQ(cell(4, 4), 0.8f);
    EXPECT_FLOAT_EQ(cell(6, 5), 0.8f);
    EXPECT_FLOAT_EQ(cell(7, 5), 0.0f);
    liquid->SplashAtXY(5, 5, 0.5f, true); // weaker with keepMax: nothing lowers
    EXPECT_FLOAT_EQ(cell(5, 5), 1.0f);
    liquid->SplashAtXY(5, 5, 0.5f, false); // without: it does
    EXPECT_FLOAT_EQ(cell(5, 5), 0.5f);
    liquid->SplashAtXY(2, 2, true); // no power named: the drag wave force
    EXPECT_FLOAT_EQ(cell(2, 2), 0.03f);
}

struct RayCase {
    float localX, localZ;
    int cellX, cellY;
};

TEST_F(QVLiquidTest, TheRaySplashFindsTheCellUnderTheHitPoint) {
    // A 32-cell lava takes the 0 .. 31 range unclamped; an 11-cell one clamps again into the grid.
    Make(32, {50.0f, 0.0f, 0.0f}, 10.0f);
    liquid->collisionLayerMask = 1 << go->layer;
    const RayCase cases[] = {{0.02f, 0.02f, 16, 16},
                             {-0.5f, -0.5f, 0, 0},
                             {0.49f, 0.0f, 31, 16},
                             {0.495f, 0.495f, 31, 31},
                             {-0.2f, 0.3f, 9, 25}};
    for (const RayCase& c : cases) {
        std::fill(liquid->buffer1.begin(), liquid->buffer1.end(), 0.0f);
        liquid->CollisionSplash({50.0f + c.localX * 10.0f, 5.0f, c.localZ * 10.0f}, 1.0f, true);
        EXPECT_FLOAT_EQ(cell(c.cellX, c.cellY), 1.0f) << c.localX << "," << c.localZ;
    }
    std::fill(liquid->buffer1.begin(), liquid->buffer1.end(), 0.0f);
    liquid->CollisionSplash({200.0f, 5.0f, 0.0f}, 1.0f, true); // no hit, no splash
    EXPECT_EQ(std::count(liquid->buffer1.begin(), liquid->buffer1.end(), 0.0f), 32 * 32);
}

TEST_F(QVLiquidTest, AHitRightOfTheGridClampsTo31ThenIntoTheGrid) {
    Make(11);
    // A wide floor under the lava's own grid: its hit point lies far right of the lava's square.
    auto* floor = eng::GameObject::Create("Floor");
    floor->transform().localPosition = {0.0f, -1.0f, 0.0f};
    floor->AddComponent<eng::BoxCollider>(eng::BoxColliderDef{.size = glm::vec3(400.0f, 0.1f, 400.0f)});
    liquid->collisionLayerMask = 1 << floor->layer;
    h.frame();
    // Hit on the floor at local x 100: p.x x 10 = 1005, clamped to 31, then to column 10.
    liquid->CollisionSplash({100.0f, 5.0f, -0.5f}, 1.0f, true);
    EXPECT_FLOAT_EQ(cell(10, 0), 1.0f);
    // The spread strikes the four corners around the point.
    std::fill(liquid->buffer1.begin(), liquid->buffer1.end(), 0.0f);
    liquid->CollisionSplashSpread({0.0f, 5.0f, 0.0f}, {0.5f, 99.0f, 0.5f}, 2.0f, true);
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {0, 10}, {10, 10}})
        EXPECT_FLOAT_EQ(cell(x, y), 2.0f) << x << "," << y;
    EXPECT_FLOAT_EQ(cell(5, 5), 0.0f);
}

struct FallCase {
    float speed;
    bool alive;
    float centre; // 0: no splash
};

TEST_F(QVLiquidTest, DeadShapesFallingInSplashByTheirSpeed) {
    const FallCase cases[] = {
        {1.0f, false, 1.2f}, {0.02f, false, 0.1f}, {0.3f, false, 0.6f}, {1.0f, true, 0.0f}};
    Make(11);
    liquid->collisionLayerMask = 1 << go->layer;
    int n = 0;
    for (const FallCase& c : cases) {
        std::fill(liquid->buffer1.begin(), liquid->buffer1.end(), 0.0f);
        auto* shapeGo = eng::GameObject::Create("Shape" + std::to_string(n++));
        shapeGo->layer = 8; // off the lava's layer, so the splash ray sees only the lava
        shapeGo->transform().localPosition = {0.0f, 0.5f, 0.0f};
        auto* shape = shapeGo->AddComponent<QXShape>();
        auto* body = shapeGo->AddComponent<eng::Rigidbody>();
        auto* col = shapeGo->AddComponent<eng::SphereCollider>();
        col->isTrigger = true;
        shape->alive = c.alive;
        body->setVelocity({0.0f, -c.speed, 0.0f});
        liquid->OnTriggerCollision(*col);
        EXPECT_FLOAT_EQ(cell(5, 5), c.centre) << c.speed;
        eng::Destroy(shapeGo);
        h.frame();
    }
}

TEST_F(QVLiquidTest, OneStepSpreadsAndTheMeshShowsTheStateBefore) {
    Make(11);
    liquid->SetBuffer(liquid->buffer1, 5, 5, 1.0f, false);
    liquid->Process();
    EXPECT_NEAR(cell(5, 4), 0.9f / 1.9f, 1e-5f);
    EXPECT_NEAR(cell(4, 5), 0.9f / 1.9f, 1e-5f);
    EXPECT_FLOAT_EQ(cell(5, 5), 0.0f);
    EXPECT_FLOAT_EQ(cell(6, 6), 0.0f);
    const auto& shown = liquid->mesh->vertices();
    ASSERT_EQ(shown.size(), 121u);
    EXPECT_FLOAT_EQ(shown[5 + 5 * 11].y, 1.0f); // vertex j + i x res shows buffer2, the state read
    EXPECT_FLOAT_EQ(shown[5 + 4 * 11].y, 0.0f);
    EXPECT_FLOAT_EQ(shown[5 + 5 * 11].x, liquid->vertices[5 + 5 * 11].x);
    liquid->Process();
    EXPECT_NEAR(liquid->mesh->vertices()[5 + 4 * 11].y, 0.9f / 1.9f, 1e-5f);
}

TEST_F(QVLiquidTest, TimeScaleZeroFreezesItAndThePauseFlagDoesNot) {
    Make(11);
    liquid->SplashAtXY(5, 5, 1.0f, false);
    const auto before = liquid->buffer1;
    h.frames(3);
    EXPECT_EQ(liquid->buffer1, before);
    EXPECT_EQ(liquid->mesh->vertices()[5 + 5 * 11].y, 0.0f);

    eng::time::setTimeScale(1.0f);
    BRVTime::IsPaused = true;
    const auto version = liquid->mesh->version();
    h.frame();
    EXPECT_NE(liquid->buffer1, before);
    EXPECT_GT(liquid->mesh->version(), version);
    EXPECT_FLOAT_EQ(liquid->mesh->vertices()[5 + 5 * 11].y, 1.0f);
    EXPECT_GT(liquid->timeSinceStart, 0.0f);
    BRVTime::IsPaused = false;
}

TEST_F(QVLiquidTest, ABadIndexIsLoggedWithItsCellAndNothingIsWritten) {
    Make(11);
    std::vector<float> small(4, 0.0f);
    liquid->SetBuffer(small, 3, 3, 1.0f, false); // cell 36 of a 4-cell buffer
    EXPECT_TRUE(h.logged("Index out of range: 0 < 36 > 4 for X,Y 3 3"));
    EXPECT_EQ(std::count(small.begin(), small.end(), 0.0f), 4);
    EXPECT_FLOAT_EQ(liquid->GetBuffer(small, 3, 3), 0.0f);
}

TEST_F(QVLiquidTest, AMeshWithTooFewVerticesShowsWhatItHasAndNothingElse) {
    go = eng::GameObject::Create("ShortLava");
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(
        meshgen::makeFlatGrid({.cellsAcross = 2, .cellsDown = 2, .splitVertices = false}));
    liquid = go->AddComponent<QVLiquid>();
    h.frame();
    EXPECT_TRUE(h.logged("QVLiquid - the mesh of ShortLava has 9 vertices for 121 cells"));
    liquid->SetBuffer(liquid->buffer1, 1, 0, 1.0f, false);
    liquid->Process();
    liquid->Process();
    EXPECT_EQ(liquid->mesh->vertexCount(), 9);
}

} // namespace
