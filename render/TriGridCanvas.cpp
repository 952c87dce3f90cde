/*
 * Keeps a field of heat values and turns it into coloured squares and corner triangles. A stamp
 * passes from world space through the grid object's local plane to a cell index and ends in
 * SetCellValue, where it is clamped. An output's update then decays the cells, converts values to
 * bands and asks for shapes, in that order, because ProcessShapes reads the bands that
 * UpdateColorIndices has stored. SetupCells has to run first, and again after a change of width or
 * height, as the loops index both cell arrays by the current size.
 */
#include "render/TriGridCanvas.hpp"

#include <algorithm>
#include <cmath>

#include "eng/log.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVMath.hpp"
#include "render/TriGridAffector.hpp"

namespace {
// The nearest integer, an exact half going to the even one.
int nearestEven(float v) { return static_cast<int>(std::nearbyint(v)); }
} // namespace

const char* TriGridShapeName(TriGridShape s) {
    switch (s) {
    case TriGridShape::None:
        return "None";
    case TriGridShape::Triangle_BL:
        return "Triangle_BL";
    case TriGridShape::Triangle_BR:
        return "Triangle_BR";
    case TriGridShape::Triangle_TL:
        return "Triangle_TL";
    case TriGridShape::Triangle_TR:
        return "Triangle_TR";
    case TriGridShape::Square:
        return "Square";
    }
    return "None";
}

// There is one cell fewer than grid points each way: width 5 and height 4 give 4 by 3 = 12 cells
// and, at squareSize 0.5, a box of 2.0 by 1.5. Calling this again wipes the heat.
void TriGridCells::SetupCells() {
    halfWidth = width / 2;
    halfHeight = height / 2;
    auto* box = GridObject().GetComponent<eng::BoxCollider2D>();
    boxCollider2D = eng::Ref<eng::BoxCollider2D>(box);
    if (box)
        box->size = {squareSize * static_cast<float>(width - 1), squareSize * static_cast<float>(height - 1)};
    else
        eng::log::warning("TriGrid - no 2D box on " + GridObject().name +
                          ": every stamp inside the grid counts");
    cellValues.assign(static_cast<std::size_t>(CellCount()), 0.0f);
    // -1 means no band yet, the same answer GetColorIndex gives outside the grid; 0 is the band of
    // a cell without heat.
    colorIndices.assign(static_cast<std::size_t>(CellCount()), -1);
}

bool TriGridCells::InsideBox(const glm::vec3& local) const {
    // The box lies on the grid's own object: the test is made in its local plane, edges included, as
    // the collider's own point test does (without a physics sync for every stamp).
    const eng::BoxCollider2D* box = boxCollider2D.get();
    if (!box) return true;
    const glm::vec2 d = glm::abs(glm::vec2(local) - box->offset);
    return d.x <= box->size.x * 0.5f && d.y <= box->size.y * 0.5f;
}

bool TriGridCells::RenderAffectors() {
    bool any = false;
    // Indexing and reading the size on each turn let an affector call AddAffector from its Render;
    // the newcomer is then visited in the same pass.
    for (std::size_t i = 0; i < affectors.size(); ++i) {
        TriGridAffector* a = affectors[i].get();
        if (!a || !a->gameObject().activeInHierarchy()) continue;
        a->Render(*this);
        any = true;
    }
    return any;
}

// Duplicates are not filtered: an affector listed twice paints twice per pass.
void TriGridCells::AddAffector(TriGridAffector* affector) { affectors.emplace_back(affector); }

// Cells lie row by row: with width 5, (2, 1) is 2 + 1 * 4 = 6. The last grid point of a row starts
// no cell, so x = 4 gives -1, which AddCellValue and SetCellValue ignore.
int TriGridCells::GetCellIndex(int x, int y) const {
    if (x < 0 || y < 0 || x >= width - 1 || y >= height - 1) return -1;
    return x + y * (width - 1);
}

int TriGridCells::GetColorIndex(int x, int y) const {
    const int i = GetCellIndex(x, y);
    return i < 0 || i >= static_cast<int>(colorIndices.size()) ? -1
                                                               : colorIndices[static_cast<std::size_t>(i)];
}

void TriGridCells::WorldToGridPoint(const glm::vec3& world, int& x, int& y) const {
    LocalToGridPoint(GridObject().transform().InverseTransformPoint(world), x, y);
}

// Moves the origin from the grid's centre to its lower left corner before snapping to steps of
// squareSize, which must not be 0. With width 5 and squareSize 0.5, local x 0.1 reaches RoundTo as
// 0.1 + 1.0 - 0.25 = 0.85. The result is not limited to the grid.
void TriGridCells::LocalToGridPoint(const glm::vec3& local, int& x, int& y) const {
    const float S = squareSize;
    x = nearestEven(BRVMath::RoundTo(local.x + S * static_cast<float>(width - 1) / 2.0f - 0.25f, S) / S);
    y = nearestEven(BRVMath::RoundTo(local.y + S * static_cast<float>(height - 1) / 2.0f - 0.25f, S) / S);
}

void TriGridCells::AddCellValue(int cellIndex, float value) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(cellValues.size())) return;
    SetCellValue(cellIndex, cellValues[static_cast<std::size_t>(cellIndex)] + value);
}

// Writes of heat after SetupCells end here. With a positive maxCellValue the clamp keeps value /
// maxCellValue within 0 to 1 for the band lookup; 990 + 30 stops at the default 1000.
void TriGridCells::SetCellValue(int cellIndex, float value) {
    if (cellIndex < 0 || cellIndex >= static_cast<int>(cellValues.size())) return;
    cellValues[static_cast<std::size_t>(cellIndex)] = std::clamp(value, 0.0f, maxCellValue);
}

// x and y are grid coordinates. A negative one is pulled to column or row 0, while one on or past
// the last grid point gets -1 from GetCellIndex and is dropped.
template <class Op> void TriGridCells::StampCell(float x, float y, float value, Op op) {
    const int ix = std::clamp(nearestEven(x), 0, width);
    const int iy = std::clamp(nearestEven(y), 0, height);
    if (int cell = GetCellIndex(ix, iy); cell >= 0) op(cell, value);
}

// Runs op once for each of four corners around the grid point. At squareSize 0.5 the corners of
// point 3 are 2.75 and 3.25, which both round back to 3, so adding 10 raises that one cell by 40,
// whereas setting 10 leaves 10.
template <class Op> void TriGridCells::Stamp(glm::vec2 position, float value, Op op) {
    const glm::vec3 local = GridObject().transform().InverseTransformPoint(glm::vec3(position, 0.0f));
    // Tested before the conversion, since StampCell would pull a point beyond the lower edges into
    // column or row 0.
    if (!InsideBox(local)) return;
    int gx = 0, gy = 0;
    LocalToGridPoint(local, gx, gy);
    const float h = squareSize * 0.5f;
    const float fx = static_cast<float>(gx), fy = static_cast<float>(gy);
    StampCell(fx - h, fy - h, value, op);
    StampCell(fx + h, fy - h, value, op);
    StampCell(fx + h, fy + h, value, op);
    StampCell(fx - h, fy + h, value, op);
}

namespace {
auto adder(TriGridCells* g) {
    return [g](int cell, float v) { g->AddCellValue(cell, v); };
}
auto setter(TriGridCells* g) {
    return [g](int cell, float v) { g->SetCellValue(cell, v); };
}
} // namespace

// valueModifier scales only what comes from a point; the overloads with a bare value use it as
// given.
void TriGridCells::AddValue(TriGridPoint& point) {
    AddValue(point.Position(), point.Value() * valueModifier);
}
void TriGridCells::AddValue(TriGridPoint& point, glm::vec2 offset) {
    AddValue(point.Position() + offset, point.Value() * valueModifier);
}
void TriGridCells::AddValue(const glm::vec3& worldPosition, float value) {
    AddValue(glm::vec2(worldPosition.x, worldPosition.y), value);
}
void TriGridCells::AddValue(glm::vec2 position, float value) { Stamp(position, value, adder(this)); }
// The argument types pick the path: floats are rounded and clamped, ints name a cell exactly and
// are dropped outside the grid. Neither is tested against the box.
void TriGridCells::AddValue(float x, float y, float value) { StampCell(x, y, value, adder(this)); }
void TriGridCells::AddValue(int x, int y, float value) { AddCellValue(GetCellIndex(x, y), value); }

void TriGridCells::SetValue(TriGridPoint& point) {
    SetValue(point.Position(), point.Value() * valueModifier);
}
void TriGridCells::SetValue(TriGridPoint& point, glm::vec2 offset) {
    SetValue(point.Position() + offset, point.Value() * valueModifier);
}
void TriGridCells::SetValue(const glm::vec3& worldPosition, float value) {
    SetValue(glm::vec2(worldPosition.x, worldPosition.y), value);
}
void TriGridCells::SetValue(glm::vec2 position, float value) { Stamp(position, value, setter(this)); }
void TriGridCells::SetValue(float x, float y, float value) { StampCell(x, y, value, setter(this)); }
void TriGridCells::SetValue(int x, int y, float value) { SetCellValue(GetCellIndex(x, y), value); }

// Overwrites a disc of cells without the box test or valueModifier. The radius in cells is
// measured along x: centre 10 with corners at 8 and 12 gives R = 2 and r2 = 4, so offsets (2, 0)
// and (1, 1) are set, but (2, 1), at 5, is not.
void TriGridCells::SetValuesInRadius(glm::vec2 position, float radius, float value) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, cx = 0, cy = 0;
    WorldToGridPoint(glm::vec3(position - glm::vec2(radius), 0.0f), x0, y0);
    WorldToGridPoint(glm::vec3(position + glm::vec2(radius), 0.0f), x1, y1);
    WorldToGridPoint(glm::vec3(position, 0.0f), cx, cy);
    const float R = static_cast<float>(std::max(std::abs(cx - x0), std::abs(cx - x1)));
    const int r2 = static_cast<int>(R * R);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (x >= 0 && y >= 0 && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r2)
                if (int cell = GetCellIndex(x, y); cell >= 0) SetCellValue(cell, value);
}

// Only whole parts are summed, so a count of 0 means that no cell holds 1 or more, the limit below
// which ProcessShapes skips a cell. Removing 20 from 25.5 leaves 5.5, which counts as 5.
void TriGridCells::RemoveValueFromAll(float value) {
    previousLastCellValueCount = lastCellValueCount;
    lastCellValueCount = 0;
    for (int i = 0; i < static_cast<int>(cellValues.size()); ++i) {
        AddCellValue(i, -value);
        lastCellValueCount += static_cast<int>(cellValues[static_cast<std::size_t>(i)]);
    }
}

void TriGridCells::UpdateColorIndices() {
    for (std::size_t i = 0; i < cellValues.size(); ++i) {
        const float p = cellValues[i] / maxCellValue;
        colorIndices[i] = p == 0.0f ? 0 : BandWithProgress(p);
    }
}

// A neighbour is inside when its band is at least c; beyond the grid it reads -1, so contours
// close at the edge. For c = 3 with north 3, east 4, south 1 and west 2, south and west are below
// and the result is Triangle_TR, its right angle between the two inside neighbours.
TriGridShape TriGridCells::GetShapeWithIndex(int x, int y, int c, bool disallowNoShape, bool debugLog) const {
    if (c == 0) return TriGridShape::None;
    const int n = GetColorIndex(x, y + 1), s = GetColorIndex(x, y - 1);
    const int w = GetColorIndex(x - 1, y), e = GetColorIndex(x + 1, y);
    if (debugLog) {
        BRVDebug::Log("Shape @ (", x, ",", y, ") Color Index:", c);
        BRVDebug::Log("North:", n >= c, " - ", n, ">=", c);
        BRVDebug::Log("East :", e >= c, " - ", e, ">=", c);
        BRVDebug::Log("South:", s >= c, " - ", s, ">=", c);
        BRVDebug::Log("West :", w >= c, " - ", w, ">=", c);
    }
    const bool N = n < c, S = s < c, W = w < c, E = e < c;
    // One opposite pair inside is enough for a square, so this also settles the cases with one
    // neighbour or none below.
    if ((!N && !S) || (!E && !W)) return TriGridShape::Square;
    if (S && W && !N && !E) return TriGridShape::Triangle_TR;
    if (N && E && !S && !W) return TriGridShape::Triangle_BL;
    if (N && W && !S && !E) return TriGridShape::Triangle_BR;
    if (E && S && !N && !W) return TriGridShape::Triangle_TL;
    // With a single neighbour inside, the triangle keeps a full edge towards it: TL for west or
    // north, BR for south or east.
    if (N && E && S && !W) return TriGridShape::Triangle_TL;
    if (N && E && W && !S) return TriGridShape::Triangle_BR;
    if (N && S && W && !E) return TriGridShape::Triangle_BR;
    if (E && S && W && !N) return TriGridShape::Triangle_TL;
    // Reached only when all four neighbours are below: a lone peak draws nothing unless the caller
    // demands a shape.
    return disallowNoShape ? TriGridShape::Triangle_BR : TriGridShape::None;
}

// Rests on the enum's numbers: 2 + 5 and 3 + 4 are the only triangle pairs that make 7.
// Renumbering would break this and the sum in ProcessShapes.
bool TriGridCells::ShapesMakeWhole(TriGridShape a, TriGridShape b) {
    return a == TriGridShape::Square || b == TriGridShape::Square ||
           static_cast<int>(a) + static_cast<int>(b) == 7;
}

TriGridShape TriGridCells::GetOppositeShape(TriGridShape s) {
    switch (s) {
    case TriGridShape::None:
        return TriGridShape::Square;
    case TriGridShape::Triangle_BL:
        return TriGridShape::Triangle_TR;
    case TriGridShape::Triangle_TR:
        return TriGridShape::Triangle_BL;
    case TriGridShape::Triangle_BR:
        return TriGridShape::Triangle_TL;
    case TriGridShape::Triangle_TL:
        return TriGridShape::Triangle_BR;
    default:
        return TriGridShape::None;
    }
}

void TriGridCells::ProcessShapes() {
    for (int y = 0; y < height - 1; ++y)
        for (int x = 0; x < width - 1; ++x) {
            const int cell = GetCellIndex(x, y);
            if (cellValues[static_cast<std::size_t>(cell)] < 1.0f) continue;
            const int c = colorIndices[static_cast<std::size_t>(cell)];
            const TriGridShape shape = GetShapeWithIndex(x, y, c, false, false);
            if (shape == TriGridShape::None) continue;
            PushBandShape(x, y, shape, c);
            if (c <= 1 || shape == TriGridShape::Square) continue;
            // Fills the triangle's open half with the highest lower band that covers it. If band 4
            // draws TR with north and east at 4, south 3 and west 2, then at L = 3 south is inside
            // too, the cell reads as a square and BL is pushed in band 3. Band 1 is not tried, so
            // the half can stay empty.
            for (int L = c - 1; L >= 2; --L) {
                const TriGridShape s = GetShapeWithIndex(x, y, L, true, false);
                if (s == TriGridShape::Square || static_cast<int>(shape) + static_cast<int>(s) == 7) {
                    PushBandShape(x, y, GetOppositeShape(shape), L);
                    break;
                }
            }
        }
}

void TriGridCells::LogDataAtPosition(const glm::vec3& position) {
    int x = 0, y = 0;
    WorldToGridPoint(position, x, y);
    const int cell = GetCellIndex(x, y);
    if (cell < 0) return;
    const int band = colorIndices[static_cast<std::size_t>(cell)];
    // With debugLog set the neighbours are logged before the summary below, except for band 0,
    // where the shape is returned before any logging.
    const TriGridShape shape = GetShapeWithIndex(x, y, band, false, true);
    BRVDebug::Log("(", x, ",", y, ")[", cell, "=", cellValues[static_cast<std::size_t>(cell)] / maxCellValue,
                  "] color{", band, "} - ", TriGridShapeName(shape));
}
