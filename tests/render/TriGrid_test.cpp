// The value grid's mesh outputs: stamping, decay, bands, cell shapes and the rebuilt mesh.
#include "render/TriGrid.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "eng/physics.hpp"
#include "eng/time.hpp"
#include "render/TriGridAffector.hpp"
#include "support/harness.hpp"

namespace {

// Builds a grid with the box and mesh components beside it, but leaves it unstarted: the size is
// set after AddComponent, and the cells exist only once the caller has run a frame. The sizes
// count points, so w x h gives (w - 1) x (h - 1) cells. The pointer does not own the component.
template <class G> G* makeGrid(int w, int h, const char* name = "Grid") {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->AddComponent<eng::BoxCollider2D>();
    go->AddComponent<eng::render::MeshFilter>();
    go->AddComponent<eng::render::MeshRenderer>();
    G* g = go->AddComponent<G>();
    g->width = w;
    g->height = h;
    return g;
}

// The float start value matters: std::accumulate sums in the type of its start value, so a plain 0
// would cut the fraction off at each step.
float total(const TriGridCells& g) { return std::accumulate(g.cellValues.begin(), g.cellValues.end(), 0.0f); }

// The shared grid has 11 x 11 points, hence 10 x 10 cells of half a unit, centred on the origin
// and reaching from -2.5 to 2.5 on both axes.
class TriGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = makeGrid<TriGrid32>(11, 11);
        h.frame(); // Start
    }
    testing_support::Harness h;
    TriGrid32* grid = nullptr;
};

TEST_F(TriGridTest, StartSizesCellsBoxAndFireRamp) {
    EXPECT_EQ(grid->cellValues.size(), 100u);
    // Before any band is worked out each cell holds -1, which differs from band 0, the band of an
    // empty cell.
    EXPECT_EQ(grid->colorIndices, std::vector<int>(100, -1));
    EXPECT_EQ(grid->halfWidth, 5);
    EXPECT_EQ(grid->gameObject().GetComponent<eng::BoxCollider2D>()->size, glm::vec2(5.0f, 5.0f));
    EXPECT_EQ(grid->colorSet.totalWeight, 35);
    EXPECT_EQ(grid->colorSet.GetColorWithIndex(1), eng::Color32(255, 0, 0, 1));
    EXPECT_FLOAT_EQ(grid->XOffset(), -2.5f);
}

TEST_F(TriGridTest, OnePointStampAddsFourTimesItsValueToOneCell) {
    grid->AddValue(glm::vec2(0.0f, 0.0f), 10.0f);
    EXPECT_FLOAT_EQ(grid->cellValues[static_cast<std::size_t>(grid->GetCellIndex(4, 4))], 40.0f);
    // The sum equals the one cell's value, so the fourfold amount went into that cell and nothing
    // spilled into its neighbours.
    EXPECT_FLOAT_EQ(total(*grid), 40.0f);
    TriGridPoint p(0);
    p.SetXY(0.0f, 0.0f);
    p.value = 2.0f;
    // The modifier multiplies the point's own value before the factor of four: 2 x 3 x 4 = 24.
    grid->valueModifier = 3.0f;
    grid->AddValue(p, glm::vec2(0.5f, 0.0f)); // 2.75 rounds to 3 (a half to even): column 6
    EXPECT_FLOAT_EQ(grid->cellValues[static_cast<std::size_t>(grid->GetCellIndex(6, 4))], 24.0f);
}

TEST_F(TriGridTest, BoxEdgesAndClampingDecideWhereAStampLands) {
    struct Row {
        glm::vec2 at;
        int cellX, cellY; // -1: dropped
    };
    // The box takes its lower edge and leaves out its upper one: x = -2.5 lands in column 0, while
    // x = 2.5 is dropped just as 3.0 is.
    const Row rows[] = {
        {{-2.5f, 0.0f}, 0, 4}, {{2.5f, 0.0f}, -1, -1}, {{3.0f, 0.0f}, -1, -1}, {{0.0f, -2.5f}, 4, 0}};
    for (const Row& r : rows) {
        // Cleared for each row, so that the total speaks for this row's stamp alone.
        std::fill(grid->cellValues.begin(), grid->cellValues.end(), 0.0f);
        grid->AddValue(r.at, 1.0f);
        if (r.cellX < 0) {
            EXPECT_FLOAT_EQ(total(*grid), 0.0f) << r.at.x;
        } else {
            EXPECT_FLOAT_EQ(grid->cellValues[static_cast<std::size_t>(grid->GetCellIndex(r.cellX, r.cellY))],
                            4.0f)
                << r.at.x;
        }
    }
    // Below or left of the grid in cell units clamps into the first row or column.
    grid->AddValue(-3.0f, 2.0f, 1.0f);
    // This overload takes cell units and adds the value once, so the cell holds 1 where a stamp by
    // position would have left 4.
    EXPECT_FLOAT_EQ(grid->cellValues[static_cast<std::size_t>(grid->GetCellIndex(0, 2))], 1.0f);
    grid->AddValue(12.0f, 2.0f, 1.0f); // right of it: dropped
    // 4 remain from the table's last stamp and 1 came from the clamped one; the dropped value adds
    // nothing.
    EXPECT_FLOAT_EQ(total(*grid), 5.0f);
}

TEST_F(TriGridTest, CellsStayWithinZeroAndTheMaximum) {
    grid->AddValue(3, 3, 5000.0f);
    // 5000 is cut to the maximum of 1000, and the -4 set next is raised to 0.
    EXPECT_FLOAT_EQ(grid->cellValues[static_cast<std::size_t>(grid->GetCellIndex(3, 3))], 1000.0f);
    grid->SetValue(3, 3, -4.0f);
    EXPECT_FLOAT_EQ(grid->cellValues[static_cast<std::size_t>(grid->GetCellIndex(3, 3))], 0.0f);
    // Eleven points make ten columns, numbered 0 to 9, so column 10 is already outside. Both
    // lookups answer -1 there instead of reading past the row.
    EXPECT_EQ(grid->GetCellIndex(10, 0), -1);
    EXPECT_EQ(grid->GetColorIndex(-1, 0), -1);
}

TEST_F(TriGridTest, DecayCountsWholeValuesOnly) {
    grid->SetValue(0, 0, 30.5f);
    grid->SetValue(1, 0, 20.7f);
    grid->SetValue(2, 0, 5.0f);
    grid->RemoveValueFromAll(20.0f);
    EXPECT_EQ(grid->lastCellValueCount, 10); // 10.5 -> 10, 0.7 -> 0, 0
    grid->RemoveValueFromAll(20.0f);
    // Each pass moves the old count into previousLastCellValueCount before storing its own. The
    // second pass takes 10.5 down to 0, which leaves 10 and 0: the state of a field that has just
    // emptied.
    EXPECT_EQ(grid->previousLastCellValueCount, 10);
    EXPECT_EQ(grid->lastCellValueCount, 0);
}

TEST_F(TriGridTest, SetValuesInRadiusFillsADisc) {
    grid->SetValuesInRadius(glm::vec2(0.0f), 1.0f, 7.0f);
    int set = 0;
    for (float v : grid->cellValues)
        set += v == 7.0f ? 1 : 0;
    EXPECT_EQ(set, 13); // R = 2 cells: 1 + 4 + 4 + 4
    EXPECT_FLOAT_EQ(grid->cellValues[static_cast<std::size_t>(grid->GetCellIndex(4, 4))], 7.0f);
    // Cell (6, 6) is two columns and two rows from the centre cell (4, 4), a distance of about
    // 2.83 cells, so it is outside the disc even though it lies within the square around it.
    EXPECT_FLOAT_EQ(grid->cellValues[static_cast<std::size_t>(grid->GetCellIndex(6, 6))], 0.0f);
}

// Cell (1, 1) of band 3 with each neighbour either at its band (3) or lower (1).
TEST_F(TriGridTest, ShapeFollowsTheLowerNeighbours) {
    // The flags say which neighbours are lower. shape is the answer with the fourth argument
    // false, filled the answer with it true.
    struct Row {
        bool n, e, s, w;
        TriGridShape shape, filled;
    };
    using S = TriGridShape;
    // No lower neighbour, one, or two facing each other leave a square. Two adjacent ones cut off
    // the corner between them, so north and east lower leaves the lower-left triangle. With three,
    // the result is one of the two triangles TL and BR. The fill argument changes only the last
    // row, where all four are lower.
    const Row rows[] = {
        {false, false, false, false, S::Square, S::Square},
        {true, false, false, false, S::Square, S::Square},
        {true, false, true, false, S::Square, S::Square},
        {false, true, false, true, S::Square, S::Square},
        {false, false, true, true, S::Triangle_TR, S::Triangle_TR},
        {true, true, false, false, S::Triangle_BL, S::Triangle_BL},
        {true, false, false, true, S::Triangle_BR, S::Triangle_BR},
        {false, true, true, false, S::Triangle_TL, S::Triangle_TL},
        {true, true, true, false, S::Triangle_TL, S::Triangle_TL},
        {true, true, false, true, S::Triangle_BR, S::Triangle_BR},
        {true, false, true, true, S::Triangle_BR, S::Triangle_BR},
        {false, true, true, true, S::Triangle_TL, S::Triangle_TL},
        {true, true, true, true, S::None, S::Triangle_BR},
    };
    for (const Row& r : rows) {
        // The whole grid goes back to band 3 first, so the diagonal neighbours stay level and only
        // the four set below can affect the shape.
        std::fill(grid->colorIndices.begin(), grid->colorIndices.end(), 3);
        // North is the next row up, y + 1, and east the next column, x + 1.
        grid->colorIndices[static_cast<std::size_t>(grid->GetCellIndex(1, 2))] = r.n ? 1 : 3;
        grid->colorIndices[static_cast<std::size_t>(grid->GetCellIndex(2, 1))] = r.e ? 1 : 3;
        grid->colorIndices[static_cast<std::size_t>(grid->GetCellIndex(1, 0))] = r.s ? 1 : 3;
        grid->colorIndices[static_cast<std::size_t>(grid->GetCellIndex(0, 1))] = r.w ? 1 : 3;
        EXPECT_EQ(grid->GetShapeWithIndex(1, 1, 3, false, false), r.shape) << r.n << r.e << r.s << r.w;
        EXPECT_EQ(grid->GetShapeWithIndex(1, 1, 3, true, false), r.filled) << r.n << r.e << r.s << r.w;
    }
    // Band 0 is the empty band and gives no shape even with the fill argument set.
    EXPECT_EQ(grid->GetShapeWithIndex(1, 1, 0, true, false), S::None);
    // Outside the grid counts as lower: the corner cell with all its inside neighbours at its band.
    std::fill(grid->colorIndices.begin(), grid->colorIndices.end(), 3);
    // Cell (0, 0) has nothing to the south or west, so it matches the table's row with those two
    // lower and becomes the upper-right triangle.
    EXPECT_EQ(grid->GetShapeWithIndex(0, 0, 3, false, false), S::Triangle_TR);
}

TEST_F(TriGridTest, OppositesAndWholes) {
    using S = TriGridShape;
    // None and Square are each other's opposite, which lets the whole-cell check treat them like a
    // pair of triangles.
    EXPECT_EQ(TriGridCells::GetOppositeShape(S::None), S::Square);
    EXPECT_EQ(TriGridCells::GetOppositeShape(S::Square), S::None);
    EXPECT_EQ(TriGridCells::GetOppositeShape(S::Triangle_BL), S::Triangle_TR);
    EXPECT_EQ(TriGridCells::GetOppositeShape(S::Triangle_TL), S::Triangle_BR);
    EXPECT_TRUE(TriGridCells::ShapesMakeWhole(S::Triangle_BR, S::Triangle_TL));
    EXPECT_TRUE(TriGridCells::ShapesMakeWhole(S::None, S::Square));
    // These two triangles share the cell's bottom edge, so they overlap below and leave a gap at
    // the top.
    EXPECT_FALSE(TriGridCells::ShapesMakeWhole(S::Triangle_BR, S::Triangle_BL));
}

// A band-3 cell whose north and east neighbours are band 2 is a lower-left triangle completed by an
// upper-right one in band 2: one cell, two colours split along the diagonal.
TEST_F(TriGridTest, ATriangleIsCompletedInTheHighestSuitableLowerBand) {
    // Four points a side make 3 x 3 cells, which puts cell (1, 1) in the middle, from -0.25 to
    // 0.25 on both axes. The filter on vertex positions below relies on that.
    auto* g = makeGrid<TriGrid32>(4, 4, "Small");
    h.frame();
    auto set = [&](int x, int y, float v) { g->SetValue(x, y, v); };
    set(1, 1, 500.0f); // band 3
    set(1, 0, 500.0f);
    set(0, 1, 500.0f);
    set(1, 2, 200.0f); // band 2
    set(2, 1, 200.0f);
    // Shapes are chosen from the stored bands, not from the values, so the bands have to be
    // brought up to date after the last SetValue and before ProcessShapes.
    g->UpdateColorIndices();
    EXPECT_EQ(g->GetColorIndex(1, 1), 3);
    EXPECT_EQ(g->GetColorIndex(1, 2), 2);
    // Column and row 3 are outside the 3 x 3 cells and give -1, whereas (2, 2) is an empty cell
    // inside and gives band 0.
    EXPECT_EQ(g->GetColorIndex(3, 3), -1);
    EXPECT_EQ(g->GetColorIndex(2, 2), 0);
    g->ProcessShapes();
    ASSERT_EQ(g->vertices.size(), g->meshColors.size());
    std::vector<eng::Color32> inCell;
    std::vector<glm::vec3> firstTriangle;
    // Vertices are not shared between triangles, so each run of three is one triangle. It counts
    // for the middle cell only if all its corners lie within that cell's bounds.
    for (std::size_t t = 0; t + 2 < g->vertices.size(); t += 3) {
        bool inside = true;
        for (std::size_t k = 0; k < 3; ++k)
            inside =
                inside && std::abs(g->vertices[t + k].x) <= 0.25f && std::abs(g->vertices[t + k].y) <= 0.25f;
        if (!inside) continue;
        if (firstTriangle.empty()) firstTriangle = {g->vertices[t], g->vertices[t + 1], g->vertices[t + 2]};
        inCell.push_back(g->meshColors[t]);
    }
    // One triangle for each band. Their order is part of the check: the cell's own band comes
    // first, the piece that completes it second.
    ASSERT_EQ(inCell.size(), 2u);
    EXPECT_EQ(inCell[0], eng::Color32(255, 157, 0, 1)); // band 3, lower left
    EXPECT_EQ(inCell[1], eng::Color32(255, 103, 0, 1)); // band 2, upper right
    // The right angle sits at the lower left, and the corners run lower left, upper left, lower
    // right: clockwise when seen from positive z. Changing that order would turn the face round.
    EXPECT_EQ(firstTriangle,
              (std::vector<glm::vec3>{{-0.25f, -0.25f, 0}, {-0.25f, 0.25f, 0}, {0.25f, -0.25f, 0}}));
    // One index for each vertex, as no corner is reused; a shared corner could not carry two band
    // colours.
    EXPECT_EQ(g->triangles.size(), g->vertices.size());
}

TEST_F(TriGridTest, ALoneSaturatedCellDrawsNothingAndSmallValuesAreNotDrawn) {
    grid->SetValue(5, 5, 1000.0f);
    grid->SetValue(2, 2, 0.5f);
    grid->UpdateColorIndices();
    // The maximum value reaches band 6, yet the cell is surrounded by empty ones. That is the
    // table's case of four lower neighbours, which gives None without filling.
    EXPECT_EQ(grid->GetColorIndex(5, 5), 6);
    EXPECT_GT(grid->GetColorIndex(2, 2), 0);
    grid->ProcessShapes();
    EXPECT_TRUE(grid->vertices.empty());
}

TEST_F(TriGridTest, AGridOfWidthOneHasNoCells) {
    // (1 - 1) x (5 - 1) = 0 cells. Stamping by position, adding by cell and building shapes must
    // all cope with an empty array.
    auto* g = makeGrid<TriGrid>(1, 5, "Thin");
    h.frame();
    EXPECT_TRUE(g->cellValues.empty());
    g->AddValue(glm::vec2(0.0f), 10.0f);
    g->AddValue(0, 0, 10.0f);
    g->ProcessShapes();
    EXPECT_TRUE(g->vertices.empty());
}

// The whole update: a radial brush paints, the mesh is rebuilt with colours; with the brush gone the
// field decays, the mesh empties once and the grid then stays idle; at time scale 0 nothing changes.
TEST_F(TriGridTest, UpdatePaintsDecaysRebuildsAndFreezes) {
    grid->valueModifier = 100.0f;
    eng::GameObject* b = eng::GameObject::Create("Brush");
    auto* brush = b->AddComponent<TriGridRadialBrush>();
    grid->AddAffector(brush);
    h.frames(3);
    // The same mesh object is looked at again after the decay, so a rebuild has to refill the
    // shared mesh; putting a new one in its place would leave this pointer with old vertices.
    auto mesh = grid->gameObject().GetComponent<eng::render::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_GT(mesh->vertexCount(), 0);
    EXPECT_EQ(mesh->colors32().size(), static_cast<std::size_t>(mesh->vertexCount()));
    EXPECT_GT(grid->lastCellValueCount, 0);

    // The brush is still active here, so the values stay equal only if both painting and decay
    // stop with time.
    eng::time::setTimeScale(0.0f);
    const std::vector<float> frozen = grid->cellValues;
    h.frames(3);
    EXPECT_EQ(grid->cellValues, frozen);
    eng::time::setTimeScale(1.0f);
    h.frame();

    b->SetActive(false);
    h.frames(200);
    EXPECT_FLOAT_EQ(total(*grid), 0.0f);
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_EQ(grid->lastCellValueCount, 0);
    // Both counts at zero mean that the frame which emptied the mesh has also passed, after which
    // there is nothing left to rebuild.
    EXPECT_EQ(grid->previousLastCellValueCount, 0);
}

TEST_F(TriGridTest, FloatAndTangentOutputsCarryTheBandColour) {
    auto* f = makeGrid<TriGrid>(6, 6, "Float");
    auto* t = makeGrid<TriGridTangentColor>(6, 6, "Tangent");
    // Replaced before the first frame. With an empty band 0 and a single visible band, whichever
    // vertex comes first must have the one known colour.
    for (auto* cs : {&f->colorSet, &t->colorSet})
        cs->colors = {{eng::Color(0.0f), 0}, {eng::Color(0.2f, 0.4f, 0.6f, 1.0f), 1}};
    h.frame();
    // The two grids are different types, so they are cast to their common base to share the loop.
    // Each gets a brush of its own.
    for (TriGridMesh* g : {static_cast<TriGridMesh*>(f), static_cast<TriGridMesh*>(t)}) {
        auto* brush = eng::GameObject::Create("B")->AddComponent<TriGridRadialBrush>();
        g->valueModifier = 100.0f;
        g->AddAffector(brush);
    }
    h.frames(2);
    auto fm = f->gameObject().GetComponent<eng::render::MeshFilter>()->sharedMesh();
    auto tm = t->gameObject().GetComponent<eng::render::MeshFilter>()->sharedMesh();
    ASSERT_GT(fm->vertexCount(), 0);
    ASSERT_EQ(fm->colors().size(), static_cast<std::size_t>(fm->vertexCount()));
    EXPECT_EQ(fm->colors()[0], eng::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // This variant puts the colour in the tangents, with red, green, blue and alpha as x, y, z and
    // w, while the float grid uses the mesh's colour array.
    ASSERT_EQ(tm->tangents().size(), static_cast<std::size_t>(tm->vertexCount()));
    EXPECT_EQ(tm->tangents()[0], glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(TriGridTest, LogDataAtPositionNamesTheCell) {
    grid->SetValue(4, 4, 500.0f);
    grid->UpdateColorIndices();
    // The origin falls in cell (4, 4), the same cell a stamp there reaches. It stands alone among
    // empty cells, hence the shape None in the log.
    grid->LogDataAtPosition({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(h.logged("Shape @ ("));
    EXPECT_TRUE(h.logged("color{"));
    EXPECT_TRUE(h.logged("None"));
    // The log keeps its earlier lines, so searching it for text would still succeed; only an
    // unchanged count shows that a position off the grid logs nothing.
    const int before = static_cast<int>(eng::log::captured().size());
    grid->LogDataAtPosition({50.0f, 0.0f, 0.0f});
    EXPECT_EQ(static_cast<int>(eng::log::captured().size()), before);
}

} // namespace
