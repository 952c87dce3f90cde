/*
 * Checks how mesh vertices are sorted into anchors, one for each grid point, when the map is
 * constructed. The map tests build a small mesh on a unit square centred on the origin, pass it in
 * and read the anchors' index lists directly. A w x h grid has (w + 1) x (h + 1) anchors, and a
 * vertex's number is its row times (w + 1) plus its column, rounded. The anchor is also tried
 * alone on plain arrays, and a generated grid shows that no vertex is lost at a larger size.
 */
#include "render/VertAnchorMapNGO.hpp"

#include <gtest/gtest.h>

#include "render/FlatGridMesh.hpp"
#include "support/harness.hpp"

namespace {

// The single triangle uses vertices 0, 1 and 2, so callers pass three vertices; it also makes 3 an
// index out of range for the triangle lookup.
std::shared_ptr<eng::render::Mesh> meshOf(std::vector<glm::vec3> v) {
    auto m = std::make_shared<eng::render::Mesh>();
    m->setVertices(std::move(v));
    m->setTriangles({0, 1, 2});
    return m;
}

TEST(VertAnchorMapNGO, CornerVertexGoesToTheLastAnchorOfA2x2Grid) {
    testing_support::Harness h;
    VertAnchorMapNGO map(meshOf({{0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, -0.5f}, {0.0f, 0.0f, 0.0f}}), 2, 2,
                         VertMapAxis::XZ);
    ASSERT_EQ(map.Length(), 9);
    // Position 0.5 is column (0.5 + 0.5) x 2 = 2, and row 2 likewise, so the number is 2 x 3 + 2 =
    // 8, the last of nine.
    EXPECT_EQ(map.vertAnchors[8].indices, std::vector<int>{0});
    EXPECT_EQ(map.vertAnchors[0].indices, std::vector<int>{1});
    EXPECT_EQ(map.vertAnchors[4].indices, std::vector<int>{2});
}

TEST(VertAnchorMapNGO, HalfColumnsRoundToTheEvenAnchor) {
    testing_support::Harness h;
    // x = -0.25 with width 2 is column 0.5: row 0 gives 0.5 -> 0, row 1 gives 3.5 -> 4.
    VertAnchorMapNGO map(meshOf({{-0.25f, 0.0f, -0.5f}, {-0.25f, 0.0f, 0.0f}, {0.5f, 0.0f, -0.5f}}), 2, 2,
                         VertMapAxis::XZ);
    EXPECT_EQ(map.vertAnchors[0].indices, std::vector<int>{0});
    // Rounding is applied to the finished number, not to the column. Rounding column 0.5 first
    // would give 0 and put this vertex in anchor 3.
    EXPECT_EQ(map.vertAnchors[4].indices, std::vector<int>{1});
    EXPECT_EQ(map.vertAnchors[2].indices, std::vector<int>{2});
}

TEST(VertAnchorMapNGO, LookupsAnswerAsTheAnchorMapDoes) {
    testing_support::Harness h;
    VertAnchorMapNGO map(meshOf({{0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, -0.5f}, {0.0f, 0.0f, 0.0f}}), 2, 2,
                         VertMapAxis::XZ);
    EXPECT_EQ(map.GetMapIndexWithVertexIndex(0), 0);
    EXPECT_EQ(map.GetMapIndexWithVertexIndex(2), 0);
    EXPECT_EQ(map.GetVertexIndexWithMapIndex(8), -1);
    // The integer form steps rows by the width, 1 x 2 + 1 = 3, and ToPoint undoes that one. The
    // float form steps by the points in a row, 1 x 3 + 1 = 4, so the two are not interchangeable.
    EXPECT_EQ(map.ToIndex(1, 1), 3);
    EXPECT_EQ(map.ToIndex(1.0f, 1.0f), 4);
    EXPECT_EQ(map.ToPoint(3), BRVPoint(1, 1));
    EXPECT_TRUE(map.GetIndicesWithTriangleIndex(0).empty());
    // Must come before the call with 3, because a logged line stays in the log.
    EXPECT_FALSE(h.logged("Triangle index is out of range"));
    EXPECT_TRUE(map.GetIndicesWithTriangleIndex(3).empty());
    EXPECT_TRUE(h.logged("Triangle index is out of range"));
}

TEST(VertAnchorMapNGO, AVertexOffTheGridIsLoggedAndSkipped) {
    testing_support::Harness h;
    VertAnchorMapNGO map(meshOf({{0.9f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}), 2, 2,
                         VertMapAxis::XZ);
    // x = 0.9 is column 2.8 in row 1, and 3 + 2.8 rounds to 6, a valid anchor number. The position
    // itself has to be checked, not just the number.
    EXPECT_TRUE(h.logged("vertex 0 lies outside the grid"));
    int owned = 0;
    for (auto& a : map.vertAnchors)
        owned += a.Count();
    EXPECT_EQ(owned, 2);
}

TEST(VertAnchorNGO, UpdateVerticesChangesOnlyHeights) {
    VertAnchorNGO a(3);
    a.AddIndex(0);
    a.AddIndex(2);
    a.AddIndex(7); // beyond the array: skipped
    a.Y(3.0f);
    std::vector<glm::vec3> v = {{1, 0, 2}, {4, 5, 6}, {7, 8, 9}};
    a.UpdateVertices(v);
    EXPECT_EQ(v[0], glm::vec3(1, 3, 2));
    EXPECT_EQ(v[1], glm::vec3(4, 5, 6));
    EXPECT_EQ(v[2], glm::vec3(7, 3, 9));
    std::vector<float> b(3, 0.0f);
    // The same height goes into a flat array with one float for each vertex; index 7 is skipped
    // here too.
    a.UpdateBufferArray(b);
    EXPECT_EQ(b, (std::vector<float>{3, 0, 3}));
    // A null list leaves the old one in place, including the index that no array here can hold.
    a.SetIndices(nullptr);
    EXPECT_EQ(a.Count(), 3);
}

TEST(FlatGridMesh, EveryVertexOfASplitGridFindsItsAnchor) {
    testing_support::Harness h;
    auto mesh = meshgen::makeFlatGrid({.cellsAcross = 11, .cellsDown = 11});
    EXPECT_EQ(mesh->vertexCount(), 11 * 11 * 6);
    VertAnchorMapNGO map(mesh, 11, 11, VertMapAxis::XZ);
    ASSERT_EQ(map.Length(), 144);
    int owned = 0;
    for (auto& a : map.vertAnchors)
        owned += a.Count();
    // An equal sum means that no vertex was dropped as lying outside, rounding at the borders
    // included.
    EXPECT_EQ(owned, mesh->vertexCount());
    EXPECT_EQ(map.vertAnchors[0].Count(), 2);  // a corner shared by both triangles of one cell
    // Anchor 13 is row 1, column 1, as 1 x 12 + 1 = 13. Four cells meet there: two have their
    // diagonal through the point and give two vertices each, the other two give one each.
    EXPECT_EQ(map.vertAnchors[13].Count(), 6); // an inner point
}

} // namespace
