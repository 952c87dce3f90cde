#include "render/VertAnchorMapNGO.hpp"

#include <cmath>

#include "eng/log.hpp"
#include "framework/BRVMath.hpp"

namespace {
float halfEven(float v) { return std::nearbyint(v); }
} // namespace

VertAnchorNGO VertAnchorNGO::Create(int vertexIndex, std::shared_ptr<std::vector<glm::vec3>> vertexArray,
                                    const std::vector<int>* indices) {
    VertAnchorNGO a(vertexIndex);
    a.vertices = std::move(vertexArray);
    if (indices) a.indices = *indices;
    return a;
}

void VertAnchorNGO::SetIndices(const std::vector<int>* list) {
    if (list) indices = *list;
}

void VertAnchorNGO::UpdateVertices(std::vector<glm::vec3>& vertexArray) const {
    const int n = static_cast<int>(vertexArray.size());
    for (int i : indices)
        if (i >= 0 && i < n) vertexArray[static_cast<std::size_t>(i)].y = y;
}

void VertAnchorNGO::UpdateBufferArray(std::vector<float>& buffer) const {
    const int n = static_cast<int>(buffer.size());
    for (int i : indices)
        if (i >= 0 && i < n) buffer[static_cast<std::size_t>(i)] = y;
}

void VertAnchorNGO::VertUpdate(std::vector<glm::vec3>& vertexArray) const { (void)vertexArray; }

VertAnchorMapNGO::VertAnchorMapNGO(std::shared_ptr<eng::render::Mesh> mesh, int width, int height,
                                   VertMapAxis axis)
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
    vertAnchors.reserve(static_cast<std::size_t>(points > 0 ? points : 0));
    for (int k = 0; k < points; ++k)
        vertAnchors.push_back(VertAnchorNGO::Create(k, _vertices));
    for (std::size_t i = 0; i < _vertices->size(); ++i)
        UpdateVertAnchor((*_vertices)[i], static_cast<int>(i));
}

float VertAnchorMapNGO::SecondCoordinate(const glm::vec3& v) const {
    switch (_axis) {
    case VertMapAxis::XY:
        return v.y;
    case VertMapAxis::XZ:
        return v.z;
    }
    return 0.0f;
}

int VertAnchorMapNGO::AnchorIndexOf(const glm::vec3& position) const {
    const float col = halfEven(2.0f * _fWidth * (position.x + 0.5f)) / 2.0f;
    const float row = halfEven(2.0f * _fHeight * (SecondCoordinate(position) + 0.5f)) / 2.0f;
    const int number = static_cast<int>(halfEven(col + row * static_cast<float>(_width + 1)));
    if (col < 0.0f || row < 0.0f || col > _fWidth || row > _fHeight || number < 0 || number >= Length())
        return -1;
    return number;
}

void VertAnchorMapNGO::UpdateVertAnchor(const glm::vec3& vertex, int i) {
    const int k = AnchorIndexOf(vertex);
    if (k < 0) {
        eng::log::error("VertAnchorMapNGO - vertex " + std::to_string(i) + " lies outside the grid");
        return;
    }
    vertAnchors[static_cast<std::size_t>(k)].AddIndex(i);
}

void VertAnchorMapNGO::UpdateBufferArray(std::vector<float>& buffer) { (void)buffer; }

VertAnchorNGO* VertAnchorMapNGO::GetAnchorWithIndex(int index) {
    if (index < 0 || index >= Length()) {
        eng::log::error("VertAnchorMapNGO - anchor index out of range: " + std::to_string(index));
        return nullptr;
    }
    return &vertAnchors[static_cast<std::size_t>(index)];
}

int VertAnchorMapNGO::ToIndex(const glm::vec3& position) const {
    if (_width <= 0 || _height <= 0) return 0;
    const int col = static_cast<int>(halfEven(BRVMath::FloorTo(position.x + 0.5f, _invWidth) * _fWidth));
    const int row = static_cast<int>(
        halfEven(BRVMath::FloorTo(SecondCoordinate(position) + 0.5f, _invHeight) * _fHeight));
    return col + row * _width;
}

int VertAnchorMapNGO::ToIndex(float x, float y) const {
    return static_cast<int>(halfEven(static_cast<float>(_width + 1) * y + x));
}

BRVPoint VertAnchorMapNGO::ToPoint(int index) const {
    if (_width == 0) return {};
    return BRVPoint(index % _width, index / _width);
}

int VertAnchorMapNGO::GetMapIndexWithVertexIndex(int vertex) const {
    if (vertex < 0 || vertex >= static_cast<int>(_indexLookup.size())) return 0;
    return _indexLookup[static_cast<std::size_t>(vertex)];
}

std::vector<int> VertAnchorMapNGO::GetIndicesWithTriangleIndex(int triangle) const {
    if (!IsTriangleIndexValid(triangle)) eng::log::error("Triangle index is out of range");
    return {};
}
