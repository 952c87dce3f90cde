// The grid-point anchors as scene objects: where each vertex's anchor goes, what it is named, how the
// anchors carry their vertices back into the mesh, and the lookups that answer as the plain map does.
#include "render/VertAnchorMap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/FlatGridMesh.hpp"
#include "support/harness.hpp"

namespace {

std::shared_ptr<eng::render::Mesh> meshOf(std::vector<glm::vec3> v) {
    auto m = std::make_shared<eng::render::Mesh>();
    m->setVertices(std::move(v));
    m->setTriangles({0, 1, 2});
    return m;
}

// One vertex and the anchor expected to take it. The suffix holds the vertex's column and row
// before rounding, as they appear in the anchor's name.
struct PlaceCase {
    glm::vec3 vertex;
    int anchor;
    const char* suffix;
};

TEST(VertAnchorMap, EachVertexGoesToItsAnchorByTheAnchorRule) {
    // A 2 x 2 grid on XZ (9 anchors); half columns keep the half and the number rounds to even.
    const PlaceCase cases[] = {
        {{0.5f, 0.0f, 0.5f}, 8, "(2,2)"},     {{-0.5f, 0.0f, -0.5f}, 0, "(0,0)"},
        {{0.0f, 0.0f, 0.0f}, 4, "(1,1)"},     {{-0.25f, 0.0f, -0.5f}, 0, "(0.5,0)"},
        {{-0.25f, 0.0f, 0.0f}, 4, "(0.5,1)"}, {{0.5f, 0.0f, -0.5f}, 2, "(2,0)"},
    };
    for (const PlaceCase& c : cases) {
        // A new harness for each case keeps the anchor objects of one map away from the next. It
        // is declared before the map and so outlives it.
        testing_support::Harness h;
        VertAnchorMap map(meshOf({c.vertex}), 2, 2, VertMapAxis::XZ);
        ASSERT_EQ(map.Length(), 9);
        VertAnchor* a = map.GetAnchorWithIndex(c.anchor);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->indices, std::vector<int>{0});
        EXPECT_EQ(a->Index(), c.anchor);
        // The name keeps the half that the number loses: the vertex at column 0.5 of row 0 belongs
        // to anchor 0 but is labelled (0.5,0).
        EXPECT_EQ(a->gameObject().name, "VertAnchor " + std::to_string(c.anchor) + c.suffix);
        // The anchor stands where its vertex is, not on the ideal grid point: for x = -0.25 it
        // stays at -0.25, although column 0 is at -0.5.
        EXPECT_EQ(a->Position(), c.vertex);
        // The other eight anchors exist but are empty, so the vertex was given out once only.
        for (int k = 0; k < map.Length(); ++k)
            if (k != c.anchor) {
                EXPECT_EQ(map.GetAnchorWithIndex(k)->Count(), 0) << k;
            }
    }
}

TEST(VertAnchorMap, AnAnchorOfThreeVerticesCarriesItsPointThreeTimes) {
    testing_support::Harness h;
    VertAnchorMap map(meshOf({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}}), 2, 2, VertMapAxis::XZ);
    // Each vertex taken adds its own suffix, so three on the same point repeat it three times.
    EXPECT_EQ(map.GetAnchorWithIndex(4)->gameObject().name, "VertAnchor 4(1,1)(1,1)(1,1)");
    EXPECT_EQ(map.GetAnchorWithIndex(4)->indices, (std::vector<int>{0, 1, 2}));
    // x = 0.5 and z = 0 are column 2 of row 1: 1 x 3 + 2 = 5.
    EXPECT_EQ(map.GetAnchorWithIndex(5)->gameObject().name, "VertAnchor 5(2,1)");
    // The log line gives column, row and anchor number.
    EXPECT_TRUE(h.logged("1 1 4"));
}

TEST(VertAnchorMap, TheXYAxisUsesYAsTheSecondCoordinate) {
    testing_support::Harness h;
    VertAnchorMap map(meshOf({{0.5f, 0.5f, -0.5f}}), 2, 2, VertMapAxis::XY);
    // z is set to -0.5 on purpose: read as the second coordinate it would mean row 0 and anchor 2,
    // while y = 0.5 means row 2 and anchor 8.
    EXPECT_EQ(map.GetAnchorWithIndex(8)->Count(), 1);
}

TEST(VertAnchorMap, MovedAnchorsCarryTheirVerticesIntoTheMesh) {
    testing_support::Harness h;
    auto mesh = meshgen::makeFlatGrid({.cellsAcross = 2, .cellsDown = 2, .splitVertices = true});
    VertAnchorMap map(mesh, 2, 2, VertMapAxis::XZ);
    ASSERT_EQ(map.Length(), 9);
    int owned = 0;
    for (int k = 0; k < map.Length(); ++k)
        owned += map.GetAnchorWithIndex(k)->Count();
    EXPECT_EQ(owned, mesh->vertexCount());            // every split vertex found its point
    EXPECT_GE(map.GetAnchorWithIndex(4)->Count(), 4); // the middle point is a corner of every quad
    VertAnchor* mid = map.GetAnchorWithIndex(4);
    // Only the height is set. The mesh is checked after UpdateMesh, which takes the anchors'
    // positions to the vertices they own.
    mid->Y(3.0f);
    EXPECT_EQ(mid->Position(), glm::vec3(0.0f, 3.0f, 0.0f)); // x and z kept
    EXPECT_FLOAT_EQ(mid->Y(), 3.0f);
    map.UpdateMesh();
    for (int i : mid->indices)
        EXPECT_EQ(mesh->vertices()[static_cast<std::size_t>(i)], glm::vec3(0, 3, 0));
    // The reverse check: vertices that the middle anchor does not own must keep their height of 0.
    for (int i = 0; i < mesh->vertexCount(); ++i)
        if (std::find(mid->indices.begin(), mid->indices.end(), i) == mid->indices.end()) {
            EXPECT_FLOAT_EQ(mesh->vertices()[static_cast<std::size_t>(i)].y, 0.0f) << i;
        }
    // Another mesh can take the copy.
    auto other = std::make_shared<eng::render::Mesh>();
    // The target starts without vertices, so the call has to bring the whole array, not just
    // overwrite entries.
    map.UpdateMesh(other);
    EXPECT_EQ(other->vertexCount(), mesh->vertexCount());
}

TEST(VertAnchor, LiveUpdateWritesItsPositionEveryFrame) {
    testing_support::Harness h;
    // The array is shared, so the anchor's writes can be read here without going through a mesh.
    auto verts = std::make_shared<std::vector<glm::vec3>>(3, glm::vec3(0.0f));
    const std::vector<int> owned{0, 2, 7}; // 7 lies past the array and is skipped
    VertAnchor* a = VertAnchor::Create(5, verts, &owned);
    EXPECT_EQ(a->gameObject().name, "VertAnchor 5");
    EXPECT_EQ(a->Count(), 3);
    a->SetPosition({1, 2, 3});
    h.frame();
    EXPECT_EQ((*verts)[0], glm::vec3(0.0f)); // not live yet
    a->liveUpdate = true;
    h.frame();
    // The whole position is written, x and z included, unlike VertAnchorNGO, which changes heights
    // only.
    EXPECT_EQ((*verts)[0], glm::vec3(1, 2, 3));
    EXPECT_EQ((*verts)[1], glm::vec3(0.0f));
    EXPECT_EQ((*verts)[2], glm::vec3(1, 2, 3));
    // Null means no change; it does not clear the list.
    a->SetIndices(nullptr);
    EXPECT_EQ(a->Count(), 3);
    const std::vector<int> one{1};
    a->SetIndices(&one);
    // Appends to the list just set, so nothing of the earlier 0, 2, 7 comes back.
    a->AddIndex(2);
    EXPECT_EQ(a->indices, (std::vector<int>{1, 2}));
}

TEST(VertAnchor, TheMarkerIsRedWhenEmptyWhiteWhenOwningAndMagentaWhenSelected) {
    testing_support::Harness h;
    // An anchor may be created without a vertex array. The frame at the end of the test runs with
    // it still missing.
    VertAnchor* a = VertAnchor::Create(0, nullptr);
    EXPECT_EQ(a->MarkerColor(false), eng::Color(1, 0, 0, 1));
    // Being selected does not enlarge an empty anchor's marker; it grows only when it is selected
    // and owns vertices.
    EXPECT_FLOAT_EQ(a->MarkerEdge(true), 0.02f);
    a->AddIndex(0);
    a->AddIndex(1);
    a->AddIndex(2);
    EXPECT_EQ(a->MarkerColor(false), eng::Color(1, 1, 1, 1));
    EXPECT_EQ(a->MarkerColor(true), eng::Color(1, 0, 1, 1));
    EXPECT_FLOAT_EQ(a->MarkerEdge(true), 0.06f);
    EXPECT_FLOAT_EQ(a->MarkerEdge(false), 0.02f);
    std::vector<glm::vec3> none;
    // The anchor owns 0, 1 and 2, all past the end of an empty array, so each one is skipped.
    a->VertUpdate(none); // nothing to write into: no crash
    h.frame();
}

TEST(VertAnchorMap, LookupsAnswerAsThePlainMapDoes) {
    testing_support::Harness h;
    VertAnchorMap map(meshOf({{0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, -0.5f}, {0.0f, 0.0f, 0.0f}}), 2, 2,
                      VertMapAxis::XZ);
    EXPECT_EQ(map.Width(), 2);
    EXPECT_EQ(map.Height(), 2);
    EXPECT_EQ(map.Anchors().size(), 9u);
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(map.GetMapIndexWithVertexIndex(v), 0);
    EXPECT_EQ(map.GetVertexIndexWithMapIndex(8), -1);
    EXPECT_EQ(map.ToIndex(1, 1), 3);
    // Integer points step rows by the width, 1 x 2 + 2 = 4, so this is not the number of the
    // anchor at that point, which is 1 x 3 + 2 = 5.
    EXPECT_EQ(map.ToIndex(BRVPoint(2, 1)), 4);
    EXPECT_EQ(map.ToIndex(0.5f, 0.0f), 0); // round(3 x 0 + 0.5): half to even
    // 1.5 goes up to 2 where 0.5 went down to 0: halves go to the even neighbour, so the direction
    // depends on the number.
    EXPECT_EQ(map.ToIndex(1.5f, 0.0f), 2);
    // A position also uses the width as its row step, 2 x 2 + 2 = 6, while the vertex at this very
    // place belongs to anchor 8.
    EXPECT_EQ(map.ToIndex(glm::vec3(0.5f, 0.0f, 0.5f)), 6);
    EXPECT_EQ(map.ToPoint(3), BRVPoint(1, 1));
    EXPECT_TRUE(map.GetIndicesWithTriangleIndex(0).empty());
    EXPECT_FALSE(h.logged("Triangle index is out of range"));
    EXPECT_TRUE(map.GetIndicesWithTriangleIndex(3).empty());
    EXPECT_TRUE(h.logged("Triangle index is out of range"));
    // The anchors are numbered 0 to 8; the first number past the end gives null, so callers have
    // to check the result.
    EXPECT_EQ(map.GetAnchorWithIndex(9), nullptr);
}

TEST(VertAnchorMap, AVertexOffTheGridIsLoggedAndSkipped) {
    testing_support::Harness h;
    VertAnchorMap map(meshOf({{2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}), 2, 2, VertMapAxis::XZ);
    // x = 2 is column 5 in row 1, and 3 + 5 = 8 would pass as an anchor number. The vertex is
    // refused because its column is off the grid.
    EXPECT_TRUE(h.logged("VertAnchorMap - vertex 0 lies outside the grid"));
    // The remaining vertex keeps its mesh index of 1; skipping one does not renumber those after
    // it.
    EXPECT_EQ(map.GetAnchorWithIndex(4)->indices, std::vector<int>{1});
}

} // namespace
