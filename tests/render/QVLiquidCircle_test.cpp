// The trembling disc: which vertices it marks, that they move only in z and only a little, and the
// circle test of its unshown splash buffer.
#include "render/QVLiquidCircle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "eng/random.hpp"
#include "support/harness.hpp"

namespace {

// A cols x rows grid of points in the XY plane at z 0, point (r, c) at vertex r + c x cols.
std::shared_ptr<eng::render::Mesh> discGrid(int cols, int rows) {
    std::vector<glm::vec3> v;
    for (int c = 0; c < rows; ++c)
        for (int r = 0; r < cols; ++r)
            v.push_back({static_cast<float>(r), static_cast<float>(c), 0.0f});
    auto m = std::make_shared<eng::render::Mesh>();
    m->setVertices(std::move(v));
    return m;
}

TEST(QVLiquidCircle, MarksTheDiscAndTremblesOnlyInZ) {
    testing_support::Harness h;
    eng::random::seed(3);
    auto* go = eng::GameObject::Create("Disc");
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(discGrid(50, 50));
    auto* disc = go->AddComponent<QVLiquidCircle>();
    h.frame();
    EXPECT_EQ(disc->gridSize, 2500);
    EXPECT_EQ(disc->radiusSqr, 625);
    EXPECT_EQ(disc->vertexIndex[25 + 25 * 50], 25 + 25 * 50); // the middle
    EXPECT_EQ(disc->vertexIndex[0], -1);                      // a corner lies outside
    EXPECT_EQ(disc->vertexIndex[0 + 25 * 50], -1);            // (0 - 25)^2 is not below 625
    EXPECT_GT(disc->MovingCount(), 1800);
    EXPECT_LT(disc->MovingCount(), 2000);
    const bool swap = disc->bufferSwap;
    h.frame();
    EXPECT_NE(disc->bufferSwap, swap);
    const auto& now = disc->mesh->vertices();
    int moved = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(glm::vec2(now[i]), glm::vec2(disc->vertices[i]));
        EXPECT_LE(std::abs(now[i].z), 0.02f);
        if (disc->vertexIndex[i] < 0) {
            EXPECT_EQ(now[i].z, 0.0f);
        }
        moved += now[i].z != 0.0f ? 1 : 0;
    }
    EXPECT_GT(moved, 1000);
}

TEST(QVLiquidCircle, AVertexOffThePlaneAndNumbersPastTheMeshStayStill) {
    testing_support::Harness h;
    // 50 x 20 points: grid numbers from 1000 on have no vertex.
    auto* go = eng::GameObject::Create("Disc");
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(discGrid(50, 20));
    auto* disc = go->AddComponent<QVLiquidCircle>();
    h.frame();
    EXPECT_EQ(disc->vertexIndex[25 + 10 * 50], 25 + 10 * 50);
    EXPECT_EQ(disc->vertexIndex[25 + 25 * 50], -1);
    // A point of the disc raised off the plane by 0.1 does not tremble; its neighbour does.
    auto raisedMesh = discGrid(50, 50);
    raisedMesh->editVertices()[25 + 25 * 50].z = 0.1f;
    auto* go2 = eng::GameObject::Create("Disc2");
    go2->AddComponent<eng::render::MeshFilter>()->setSharedMesh(raisedMesh);
    auto* raised = go2->AddComponent<QVLiquidCircle>();
    h.frame();
    EXPECT_EQ(raised->vertexIndex[25 + 25 * 50], -1);
    EXPECT_EQ(raised->vertexIndex[26 + 25 * 50], 26 + 25 * 50);
    EXPECT_EQ(raised->mesh->vertices()[25 + 25 * 50].z, 0.1f);
}

TEST(QVLiquidCircle, SplashesLandOnlyInsideTheCircle) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Disc");
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(discGrid(50, 50));
    auto* disc = go->AddComponent<QVLiquidCircle>();
    h.frame();
    disc->SplashAtXY(25, 25);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(disc->GetBufferValueAtXY(25 + dx, 25 + dy), 1000);
    EXPECT_EQ(disc->GetBufferValueAtXY(27, 25), 0);
    disc->SplashAtXY(1, 25); // (0, 25) is outside the circle, (1, 25) and (2, 25) inside
    EXPECT_EQ(disc->GetBufferValueAtXY(0, 25), 0);
    EXPECT_EQ(disc->buffer1[static_cast<std::size_t>(disc->IndexWithXY(0, 25))], 0);
    EXPECT_EQ(disc->GetBufferValueAtXY(1, 25), 1000);
    EXPECT_FALSE(disc->InBoundsXY(0, 0));
    EXPECT_TRUE(disc->InBoundsXY(25, 1));
    EXPECT_EQ(disc->GetBufferValueAtXY(-100, 25), 0);
    disc->ProcessRipples();
    EXPECT_EQ(disc->GetBufferValueAtXY(25, 25), 1000); // nothing simulates them
}

} // namespace
