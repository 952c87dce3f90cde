/*
 * Turns positions in the centred unit square into grid numbers, by two rules that give different
 * results. LookupIndex snaps to cells and steps rows by the width, while AnchorSpot rounds to half
 * cells and steps rows by width + 1. The maps pick a rule, walk the vertex copy made by the
 * constructor and use the checks here before indexing their own lists.
 */
#include "render/VertGrid.hpp"

#include <cmath>

#include "eng/log.hpp"
#include "framework/BRVMath.hpp"

namespace {
// Under the default rounding mode 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
float halfEven(float v) { return std::nearbyint(v); }
} // namespace

VertGrid::VertGrid(std::shared_ptr<eng::render::Mesh> mesh, int width, int height, VertMapAxis axis)
    : _mesh(std::move(mesh)), _axis(axis), _width(width), _height(height) {
    // Without a mesh this is an empty vector, not a null pointer, so Vertices() and ForEachVertex
    // can dereference it.
    _vertices =
        std::make_shared<std::vector<glm::vec3>>(_mesh ? _mesh->vertices() : std::vector<glm::vec3>{});
    _indexLookup.assign(_vertices->size(), 0);
    _triangleCount = _mesh ? static_cast<int>(_mesh->triangles().size()) : 0;
    _fWidth = static_cast<float>(_width);
    _fHeight = static_cast<float>(_height);
    // A side of 0 gets an inverse of 0 instead of a division by zero.
    _invWidth = _width != 0 ? 1.0f / _fWidth : 0.0f;
    _invHeight = _height != 0 ? 1.0f / _fHeight : 0.0f;
}

BRVPoint VertGrid::ToPoint(int index) const {
    if (_width == 0) return {};
    return BRVPoint(index % _width, index / _width);
}

float VertGrid::SecondCoordinate(const glm::vec3& v) const {
    switch (_axis) {
    case VertMapAxis::XY:
        return v.y;
    case VertMapAxis::XZ:
        return v.z;
    }
    return 0.0f;
}

int VertGrid::LookupIndex(const glm::vec3& position, VertGridSnap snap) const {
    if (_width <= 0 || _height <= 0) return 0;
    const auto snapTo = snap == VertGridSnap::Floor ? &BRVMath::FloorTo : &BRVMath::RoundTo;
    // Adding 0.5 moves the square to 0..1. The product is rounded before the cast, since
    // truncation would turn 2.9999998 into 2. On a 4 x 4 grid, x = 0.25 and a second coordinate of
    // 0 give column 3, row 2 and index 3 + 2 x 4 = 11.
    const int col = static_cast<int>(halfEven(snapTo(position.x + 0.5f, _invWidth) * _fWidth));
    const int row =
        static_cast<int>(halfEven(snapTo(SecondCoordinate(position) + 0.5f, _invHeight) * _fHeight));
    return col + row * _width;
}

VertGridSpot VertGrid::AnchorSpot(const glm::vec3& position) const {
    VertGridSpot s;
    // Doubling before rounding and halving after keeps half steps. On a 4 x 4 grid, x = 0.25 gives
    // 8 x 0.75 = 6, so column 3; with row 2 the number is 3 + 2 x 5 = 13.
    s.col = halfEven(2.0f * _fWidth * (position.x + 0.5f)) / 2.0f;
    s.row = halfEven(2.0f * _fHeight * (SecondCoordinate(position) + 0.5f)) / 2.0f;
    s.number = static_cast<int>(halfEven(s.col + s.row * static_cast<float>(_width + 1)));
    return s;
}

bool VertGrid::OnGrid(const VertGridSpot& s, int points) const {
    // The number alone is not enough: at width 4, column 5 of row 0 gives 5, which is also the
    // point at column 0 of row 1.
    return !(s.col < 0.0f || s.row < 0.0f || s.col > _fWidth || s.row > _fHeight || s.number < 0 ||
             s.number >= points);
}

int VertGrid::RoundedIndex(float x, float y) const {
    return static_cast<int>(halfEven(static_cast<float>(_width + 1) * y + x));
}

bool VertGrid::CheckAnchorIndex(int index, int points, const char* owner) {
    if (index >= 0 && index < points) return true;
    eng::log::error(std::string(owner) + " - anchor index out of range: " + std::to_string(index));
    return false;
}

bool VertGrid::CheckTriangle(int triangle) const {
    if (IsTriangleIndexValid(triangle)) return true;
    eng::log::error("Triangle index is out of range");
    return false;
}

int VertAnchorGrid::GetMapIndexWithVertexIndex(int vertex) const {
    return HasVertex(vertex) ? _indexLookup[static_cast<std::size_t>(vertex)] : 0;
}

std::vector<int> VertAnchorGrid::GetIndicesWithTriangleIndex(int triangle) const {
    CheckTriangle(triangle);
    return {};
}
