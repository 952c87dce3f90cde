// The grid-point lookup: points found by the lookup rule (rows step by the width, so a row's last point
// shares the next row's first list), the vertex and triangle lookups, and bad numbers.
#include "render/VertMap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/FlatGridMesh.hpp"
#include "support/harness.hpp"

namespace {

// The triangle list is passed in, unlike in the anchor tests, so a mesh may also be empty or
// repeat a vertex.
std::shared_ptr<eng::render::Mesh> meshOf(std::vector<glm::vec3> v, std::vector<std::uint32_t> tris) {
    auto m = std::make_shared<eng::render::Mesh>();
    m->setVertices(std::move(v));
    m->setTriangles(std::move(tris));
    return m;
}

TEST(VertMap, RowsStepByTheWidthSoARowsEndSharesTheNextRowsStart) {
    testing_support::Harness h;
    // (0.5, 0, -0.5) is column 2 of row 0 and (-0.5, 0, 0) column 0 of row 1: both number 2.
    VertMap map(meshOf({{0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.5f}}, {0, 1, 2}), 2, 2,
                VertMapAxis::XZ);
    // There is a list for each of the 3 x 3 points, but with rows stepping by 2 the largest number
    // is 2 x 2 + 2 = 6, so the last two lists get no vertices from this rule.
    EXPECT_EQ(map.Length(), 9);
    EXPECT_EQ(map[2], (std::vector<int>{0, 1}));
    EXPECT_EQ(map._indexCounts[2], 2);
    // The text follows the order of insertion and keeps the comma after the last index.
    EXPECT_EQ(map._indexString[2], "0,1,");
    EXPECT_EQ(map[6], std::vector<int>{2});
    EXPECT_EQ(map.GetMapIndexWithVertexIndex(1), 2);
    // Several vertices may share a list, and the first one is returned. An empty list and a number
    // out of range both give -1.
    EXPECT_EQ(map.GetVertexIndexWithMapIndex(2), 0);
    EXPECT_EQ(map.GetVertexIndexWithMapIndex(0), -1);
    EXPECT_EQ(map.GetVertexIndexWithMapIndex(99), -1);
    std::vector<int> list{7};
    // The argument is a vertex, not a list number: vertex 1 is in list 2, whose 0 and 1 are added
    // after the 7 already there.
    map.GetIndicesWithIndex(1, list);
    EXPECT_EQ(list, (std::vector<int>{7, 0, 1}));
}

struct IndexCase {
    glm::vec3 p;
    VertMapAxis axis;
    int number;
};

TEST(VertMap, TheLookupRuleRoundsToTheNearestPoint) {
    testing_support::Harness h;
    // ToIndex needs only the grid's size and axis, so an empty mesh will do.
    VertMap map(meshOf({}, {}), 2, 2, VertMapAxis::XZ);
    const IndexCase cases[] = {
        {{-0.5f, 0.0f, -0.5f}, VertMapAxis::XZ, 0},
        {{0.0f, 0.0f, 0.0f}, VertMapAxis::XZ, 3},
        {{0.5f, 0.0f, 0.5f}, VertMapAxis::XZ, 6},
        {{0.0f, 0.0f, 0.0f}, VertMapAxis::XZ, 3},
    };
    for (const IndexCase& c : cases)
        EXPECT_EQ(map.ToIndex(c.p), c.number);
    VertMap xy(meshOf({{0.5f, 0.5f, -0.5f}}, {0, 0, 0}), 2, 2, VertMapAxis::XY);
    // y = 0.5 is row 2, giving 2 x 2 + 2 = 6; taking z = -0.5 instead would give row 0 and number
    // 2.
    EXPECT_EQ(xy[6], std::vector<int>{0});
    EXPECT_EQ(map.ToIndex(1, 2), 5);
    // Float columns and rows are cut to whole numbers first, 1.9 to 1 and 1.2 to 1, giving 1 x 2 +
    // 1 = 3. Rounding them would give 4.
    EXPECT_EQ(map.ToIndex(1.9f, 1.2f), 3);
    EXPECT_EQ(map.ToPoint(5), BRVPoint(1, 2));
}

TEST(VertMap, ATriangleGivesTheVerticesOfItsCornersPoints) {
    testing_support::Harness h;
    auto mesh = meshgen::makeFlatGrid({.cellsAcross = 2, .cellsDown = 2, .splitVertices = true});
    VertMap map(mesh, 2, 2, VertMapAxis::XZ);
    const auto got = map.GetIndicesWithTriangleIndex(0);
    ASSERT_FALSE(got.empty());
    for (int k = 0; k < 3; ++k) // each corner's own vertex is among them, with its point's others
        EXPECT_NE(std::find(got.begin(), got.end(), k), got.end()) << k;
    // The opposite direction: a returned vertex must share its list with one of the three corners,
    // so nothing from elsewhere slips in.
    for (int v : got) {
        const int p = map.GetMapIndexWithVertexIndex(v);
        EXPECT_TRUE(p == map.GetMapIndexWithVertexIndex(0) || p == map.GetMapIndexWithVertexIndex(1) ||
                    p == map.GetMapIndexWithVertexIndex(2));
    }
    std::vector<int> appended;
    map.GetIndicesWithTriangleIndex(0, appended);
    EXPECT_EQ(appended, got);
}

TEST(VertMap, BadNumbersAreLoggedAndGiveNothing) {
    testing_support::Harness h;
    VertMap map(meshOf({{0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}}, {0, 1, 0}), 2, 2, VertMapAxis::XZ);
    EXPECT_TRUE(h.logged("VertMap - vertex 1 lies outside the grid"));
    // The valid numbers are 0 to 8; the 9 in the message is the first one outside. A bad read
    // gives an empty list, so callers can loop over the result without a check.
    EXPECT_TRUE(map[9].empty());
    EXPECT_TRUE(h.logged("VertMap - Index out of bounds (0,9)[9]"));
    EXPECT_TRUE(map[-1].empty());
    // A bad number in Set is logged and the list is dropped; the map does not grow to fit it.
    map.Set(12, {1});
    EXPECT_TRUE(h.logged("VertMap - Index out of bounds (0,9)[12]"));
    // Set replaces the list as given and does not sort it.
    map.Set(3, {1, 0});
    EXPECT_EQ(map[3], (std::vector<int>{1, 0}));
    EXPECT_TRUE(map.GetIndicesWithTriangleIndex(3).empty());
    EXPECT_TRUE(h.logged("Triangle index is out of range"));
    EXPECT_TRUE(map.GetIndicesWithTriangleIndex(-1).empty());
}

} // namespace
