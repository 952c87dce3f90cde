// The integer ripple prototype: its vertex table, the start splash, one step of the integer wave and
// the vertex heights it gives.
#include "render/RippleCopy.hpp"

#include <gtest/gtest.h>

#include "render/FlatGridMesh.hpp"
#include "support/harness.hpp"

namespace {

// Eleven cells a side with shared corners give 12 points a side, 144 in all.
class RippleCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        go = eng::GameObject::Create("Ripple");
        go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(
            meshgen::makeFlatGrid({.cellsAcross = 11, .cellsDown = 11, .splitVertices = false}));
        ripple = go->AddComponent<RippleCopy>();
    }
    // Points are stored row by row, so (x, y) sits at x + y * 12; (5, 5) is 65.
    int at(const std::vector<int>& b, int x, int y) { return b[static_cast<std::size_t>(x + y * 12)]; }
    testing_support::Harness h;
    eng::GameObject* go = nullptr;
    RippleCopy* ripple = nullptr;
};

TEST_F(RippleCopyTest, EveryVertexFindsItsPointAndTheMiddleIsStruckAtStart) {
    // Start is called directly, without a frame, so no wave step has changed the splash before it
    // is checked.
    ripple->Start();
    ASSERT_EQ(ripple->vertexTable.size(), 144u);
    for (int i = 0; i < 144; ++i)
        EXPECT_EQ(ripple->vertexTable[static_cast<std::size_t>(i)], i);
    EXPECT_FALSE(h.logged("smash"));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(at(ripple->buffer1, 5 + dx, 5 + dy), 1000);
    EXPECT_EQ(at(ripple->buffer1, 7, 5), 0);
}

TEST_F(RippleCopyTest, OneStepSpreadsTheIntegerWaveAndRaisesTheVertices) {
    ripple->Start();
    // Clears the start splash, leaving one raised point whose spread can be followed by hand.
    std::fill(ripple->buffer1.begin(), ripple->buffer1.end(), 0);
    ripple->buffer1[static_cast<std::size_t>(3 + 3 * 12)] = 1000;
    ripple->ProcessRipples();
    EXPECT_FALSE(ripple->swapMe);
    // (1000 >> 1) - 0 = 500, times 0.999 truncated: 499.
    EXPECT_EQ(at(ripple->buffer2, 4, 3), 499);
    EXPECT_EQ(at(ripple->buffer2, 3, 2), 499);
    // The struck point falls to 0, because its new height comes from its neighbours, which were
    // all flat.
    EXPECT_EQ(at(ripple->buffer2, 3, 3), 0);
    const auto& v = ripple->mesh->vertices();
    // Heights are scaled by 2 / 1000, so 499 lifts the vertex by 0.998. Only y changes.
    EXPECT_NEAR(v[4 + 3 * 12].y, 2.0f * 499.0f / 1000.0f, 1e-5f);
    EXPECT_FLOAT_EQ(v[3 + 3 * 12].y, 0.0f);
    EXPECT_FLOAT_EQ(v[4 + 3 * 12].x, ripple->vertices[4 + 3 * 12].x);
}

TEST_F(RippleCopyTest, BorderPointsNeverMoveAndSplashesAtTheEdgeStayInTheBuffer) {
    ripple->Start();
    // A 3 x 3 splash here would reach (-1, -1), index -13, and at the opposite corner (12, 12),
    // index 156, outside the 144 entries. Such points have to be left out.
    ripple->SplashAtXY(0, 0);
    ripple->SplashAtXY(11, 11);
    // Thirty steps give the waves time to reach the edges, which must still read 0.
    for (int k = 0; k < 30; ++k)
        ripple->ProcessRipples();
    const auto& shown = ripple->Shown();
    for (int x = 0; x <= 11; ++x) {
        EXPECT_EQ(at(ripple->buffer2, x, 0), 0) << x;
        EXPECT_EQ(at(ripple->buffer2, x, 11), 0) << x;
    }
    EXPECT_EQ(shown.size(), 144u);
    h.frame(); // the frame's own step
    EXPECT_FALSE(h.logged("RippleCopy - no mesh"));
}

} // namespace
