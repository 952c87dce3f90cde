#include "render/VertAnchorMap.hpp"

#include <cmath>
#include <sstream>
#include <string>

#include "eng/log.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVMath.hpp"

namespace {
float halfEven(float v) { return std::nearbyint(v); }

// A grid coordinate as the point names show it: "1", "0.5".
std::string coordText(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
} // namespace

VertAnchorMap::VertAnchorMap(std::shared_ptr<eng::render::Mesh> mesh, int width, int height, VertMapAxis axis)
    : _mesh(std::move(mesh)), _axis(axis), _width(width), _height(height) {
    _vertices =
        std::make_shared<std::vector<glm::vec3>>(_mesh ? _mesh->vertices() : std::vector<glm::vec3>{});
    _indexLookup.assign(_vertices->size(), 0);
    _triangleCount = _mesh ? static_cast<int>(_mesh->triangles().size()) : 0;
    _fWidth = static_cast<float>(_width);
    _fHeight = static_cast<float>(_height);
    _invWidth = _width != 0 ? 1.0f / _fWidth : 0.0f;
    _invHeight = _height != 0 ? 1.0f / _fHeight : 0.0f;
    const int points = (_width + 1) * (_height + 1);
    if (_width < 0 || _height < 0)
        eng::log::error("VertAnchorMap - a grid of " + std::to_string(_width) + " x " +
                        std::to_string(_height) + " cells has no points");
    vertAnchors.reserve(static_cast<std::size_t>(points > 0 ? points : 0));
    for (int k = 0; k < points && _width >= 0 && _height >= 0; ++k)
        vertAnchors.emplace_back(VertAnchor::Create(k, _vertices));
    for (std::size_t i = 0; i < _vertices->size(); ++i)
        DebugVert((*_vertices)[i], static_cast<int>(i));
}

float VertAnchorMap::SecondCoordinate(const glm::vec3& v) const {
    switch (_axis) {
    case VertMapAxis::XY:
        return v.y;
    case VertMapAxis::XZ:
        return v.z;
    }
    return 0.0f;
}

void VertAnchorMap::DebugVert(const glm::vec3& vertex, int i) {
    const float col = halfEven(2.0f * _fWidth * (vertex.x + 0.5f)) / 2.0f;
    const float row = halfEven(2.0f * _fHeight * (SecondCoordinate(vertex) + 0.5f)) / 2.0f;
    const int number = static_cast<int>(halfEven(col + row * static_cast<float>(_width + 1)));
    BRVDebug::Log(col, row, number);
    if (col < 0.0f || row < 0.0f || col > _fWidth || row > _fHeight || number < 0 || number >= Length()) {
        eng::log::error("VertAnchorMap - vertex " + std::to_string(i) + " lies outside the grid");
        return;
    }
    VertAnchor* a = vertAnchors[static_cast<std::size_t>(number)].get();
    if (!a) return;
    a->Position(vertex);
    a->AddIndex(i);
    a->gameObject().name += "(" + coordText(col) + "," + coordText(row) + ")";
}

void VertAnchorMap::UpdateMesh(std::shared_ptr<eng::render::Mesh> mesh) {
    if (!mesh) mesh = _mesh;
    for (const eng::Ref<VertAnchor>& a : vertAnchors)
        if (VertAnchor* anchor = a.get()) anchor->VertUpdate(*_vertices);
    if (!mesh) return;
    mesh->setVertices(*_vertices);
}

VertAnchor* VertAnchorMap::GetAnchorWithIndex(int index) {
    if (index < 0 || index >= Length()) {
        eng::log::error("VertAnchorMap - anchor index out of range: " + std::to_string(index));
        return nullptr;
    }
    return vertAnchors[static_cast<std::size_t>(index)].get();
}

int VertAnchorMap::ToIndex(const glm::vec3& position) const {
    if (_width <= 0 || _height <= 0) return 0;
    const int col = static_cast<int>(halfEven(BRVMath::FloorTo(position.x + 0.5f, _invWidth) * _fWidth));
    const int row = static_cast<int>(
        halfEven(BRVMath::FloorTo(SecondCoordinate(position) + 0.5f, _invHeight) * _fHeight));
    return col + row * _width;
}

int VertAnchorMap::ToIndex(float x, float y) const {
    return static_cast<int>(halfEven(static_cast<float>(_width + 1) * y + x));
}

BRVPoint VertAnchorMap::ToPoint(int index) const {
    if (_width == 0) return {};
    return BRVPoint(index % _width, index / _width);
}

int VertAnchorMap::GetMapIndexWithVertexIndex(int vertex) const {
    if (vertex < 0 || vertex >= static_cast<int>(_indexLookup.size())) return 0;
    return _indexLookup[static_cast<std::size_t>(vertex)];
}

std::vector<int> VertAnchorMap::GetIndicesWithTriangleIndex(int triangle) const {
    if (!IsTriangleIndexValid(triangle)) eng::log::error("Triangle index is out of range");
    return {};
}
