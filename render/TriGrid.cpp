/*
 * Rebuilds the grid's mesh from its cell values. In Update the affectors paint first, then the
 * values fade by degrade, and only then are colour indices and shapes worked out and sent to the
 * mesh. Vertices, triangles and colours are emptied and refilled together, because colours match
 * vertices by index.
 */
#include "render/TriGrid.hpp"

#include "eng/time.hpp"

void TriGridMesh::Start() {
    SetupColors();
    SetupCells();
    vertices.clear();
    triangles.clear();
    ClearColors();
}

void TriGridMesh::Update() {
    if (eng::time::timeScale() == 0.0f) return;
    if (affectors.empty()) return;
    const bool anyCalled = RenderAffectors();
    if (!anyCalled && previousLastCellValueCount == 0) return;
    RemoveValueFromAll(degrade);
    // Both counts must be 0 to skip the rebuild; while just the earlier one is above 0 the mesh is
    // still redrawn.
    if (lastCellValueCount == 0 && previousLastCellValueCount == 0) return;
    UpdateColorIndices();
    vertices.clear();
    triangles.clear();
    ClearColors();
    ProcessShapes();
    if (!mesh) return;
    mesh->Clear();
    mesh->setVertices(vertices);
    mesh->setTriangles(triangles);
    AssignColors();
    // Every cell lies inside the grid's rectangle: its bounds need no walk over the vertices.
    eng::render::Bounds b;
    // The extra square covers the half-square shift of the cells: with width 10, halfWidth 5 and
    // squares of 1, the last right edge is 5.5, inside 6.
    b.extents = {squareSize * (static_cast<float>(width) * 0.5f + 1.0f),
                 squareSize * (static_cast<float>(height) * 0.5f + 1.0f), 0.01f};
    mesh->setBounds(b);
}

void TriGridMesh::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const auto n = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    triangles.push_back(n);
    triangles.push_back(n + 1);
    triangles.push_back(n + 2);
    pushedVertices_ += 3;
}

void TriGridMesh::PushShapeVertices(int x, int y, TriGridShape shape) {
    // Counted afresh for each shape, since PushShape adds that many colours: 3 for a triangle, 6
    // for a square, 0 for the default case.
    pushedVertices_ = 0;
    const float S = squareSize;
    const float left = S * (static_cast<float>(x - halfWidth) + 0.5f);
    const float right = S * (static_cast<float>(x - halfWidth) + 1.5f);
    const float bottom = S * (static_cast<float>(y - halfHeight) + 0.5f);
    const float top = S * (static_cast<float>(y - halfHeight) + 1.5f);
    const glm::vec3 TL{left, top, 0}, TR{right, top, 0}, BL{left, bottom, 0}, BR{right, bottom, 0};
    // Each triangle lists its corners clockwise, with x to the right and y up, so they all face
    // the same way.
    switch (shape) {
    case TriGridShape::Triangle_TL:
        Triangle(TL, TR, BL);
        break;
    case TriGridShape::Triangle_BR:
        Triangle(BR, BL, TR);
        break;
    case TriGridShape::Triangle_BL:
        Triangle(BL, TL, BR);
        break;
    case TriGridShape::Triangle_TR:
        Triangle(TR, BR, TL);
        break;
    case TriGridShape::Square:
        Triangle(TL, TR, BL);
        Triangle(BR, BL, TR);
        break;
    default:
        break;
    }
}

void TriGrid::AssignColors() { mesh->setColors(meshColors); }

void TriGrid32::FillDefaultFireRamp(WeightedColor32Set& set, std::uint8_t a) {
    set.colors = {{{0, 0, 0, 0}, 0},      {{255, 0, 0, a}, 5},   {{255, 103, 0, a}, 9},
                  {{255, 157, 0, a}, 10}, {{255, 202, 0, a}, 8}, {{255, 255, 0, a}, 2},
                  {{255, 255, 169, a}, 1}};
}
void TriGrid32::SetupColors() {
    // Alpha 1 is enough to pass the zero test in PushShape; the first entry, with alpha 0, is not
    // drawn.
    if (colorSet.colors.empty()) FillDefaultFireRamp(colorSet, 1);
    colorSet.Setup();
}
void TriGrid32::AssignColors() { mesh->setColors32(meshColors); }

void TriGridTangentColor::AssignColors() { mesh->setTangents(meshColors); }
