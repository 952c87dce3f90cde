#include "render/VertMap.hpp"

#include <cmath>
#include <string>

#include "eng/log.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVMath.hpp"

namespace {
float halfEven(float v) { return std::nearbyint(v); }
const std::vector<int> kNoVertices;
} // namespace

VertMap::VertMap(std::shared_ptr<eng::render::Mesh> mesh, int width, int height, VertMapAxis axis)
    : _mesh(std::move(mesh)), _axis(axis), _width(width), _height(height) {
    _vertices =
        std::make_shared<std::vector<glm::vec3>>(_mesh ? _mesh->vertices() : std::vector<glm::vec3>{});
    _indexLookup.assign(_vertices->size(), 0);
    _triangleCount = _mesh ? static_cast<int>(_mesh->triangles().size()) : 0;
    _fWidth = static_cast<float>(_width);
    _fHeight = static_cast<float>(_height);
    _invWidth = _width != 0 ? 1.0f / _fWidth : 0.0f;
    _invHeight = _height != 0 ? 1.0f / _fHeight : 0.0f;
    const int points = _width >= 0 && _height >= 0 ? (_width + 1) * (_height + 1) : 0;
    _indicesList.assign(static_cast<std::size_t>(points), {});
    _indexCounts.assign(static_cast<std::size_t>(points), 0);
    _indexString.assign(static_cast<std::size_t>(points), {});
    for (int i = 0; i < static_cast<int>(_vertices->size()); ++i) {
        const int p = ToIndex((*_vertices)[static_cast<std::size_t>(i)]);
        if (p < 0 || p >= points) {
            eng::log::error("VertMap - vertex " + std::to_string(i) + " lies outside the grid");
            continue;
        }
        const auto k = static_cast<std::size_t>(p);
        ++_indexCounts[k];
        _indexString[k] += std::to_string(i) + ",";
        _indicesList[k].push_back(i);
        _indexLookup[static_cast<std::size_t>(i)] = p;
    }
    for (const std::string& s : _indexString)
        BRVDebug::AdvLog(s);
}

float VertMap::SecondCoordinate(const glm::vec3& v) const {
    switch (_axis) {
    case VertMapAxis::XY:
        return v.y;
    case VertMapAxis::XZ:
        return v.z;
    }
    return 0.0f;
}

const std::vector<int>& VertMap::operator[](int index) const {
    if (index < 0 || index >= Length()) {
        eng::log::error("VertMap - Index out of bounds (0," + std::to_string(Length()) + ")[" +
                        std::to_string(index) + "]");
        return kNoVertices;
    }
    return _indicesList[static_cast<std::size_t>(index)];
}

void VertMap::Set(int index, std::vector<int> list) {
    if (index < 0 || index >= Length()) {
        eng::log::error("VertMap - Index out of bounds (0," + std::to_string(Length()) + ")[" +
                        std::to_string(index) + "]");
        return;
    }
    _indicesList[static_cast<std::size_t>(index)] = std::move(list);
}

int VertMap::ToIndex(const glm::vec3& position) const {
    if (_width <= 0 || _height <= 0) return 0;
    const int col = static_cast<int>(halfEven(BRVMath::RoundTo(position.x + 0.5f, _invWidth) * _fWidth));
    const int row = static_cast<int>(
        halfEven(BRVMath::RoundTo(SecondCoordinate(position) + 0.5f, _invHeight) * _fHeight));
    return col + row * _width;
}

BRVPoint VertMap::ToPoint(int index) const {
    if (_width == 0) return {};
    return BRVPoint(index % _width, index / _width);
}

int VertMap::GetMapIndexWithVertexIndex(int vertex) const {
    if (vertex < 0 || vertex >= static_cast<int>(_indexLookup.size())) {
        eng::log::error("VertMap - no vertex " + std::to_string(vertex));
        return -1;
    }
    return _indexLookup[static_cast<std::size_t>(vertex)];
}

int VertMap::GetVertexIndexWithMapIndex(int point) const {
    if (point < 0 || point >= Length() || _indicesList[static_cast<std::size_t>(point)].empty()) return -1;
    return _indicesList[static_cast<std::size_t>(point)].front();
}

void VertMap::AppendPoint(int point, std::vector<int>& list) const {
    if (point < 0 || point >= Length()) return;
    const auto& src = _indicesList[static_cast<std::size_t>(point)];
    list.insert(list.end(), src.begin(), src.end());
}

std::vector<int> VertMap::GetIndicesWithTriangleIndex(int triangle) const {
    std::vector<int> out;
    if (!IsTriangleIndexValid(triangle)) {
        eng::log::error("Triangle index is out of range");
        return out;
    }
    GetIndicesWithTriangleIndex(triangle, out);
    return out;
}

void VertMap::GetIndicesWithTriangleIndex(int triangle, std::vector<int>& list) const {
    const int n = static_cast<int>(_indexLookup.size());
    for (int k = 0; k < 3; ++k) {
        const int corner = 3 * triangle + k;
        if (corner < 0 || corner >= n) continue; // a corner past the vertices has no point
        AppendPoint(_indexLookup[static_cast<std::size_t>(corner)], list);
    }
}

void VertMap::GetIndicesWithIndex(int vertex, std::vector<int>& list) const {
    if (vertex < 0 || vertex >= static_cast<int>(_indexLookup.size())) return;
    AppendPoint(_indexLookup[static_cast<std::size_t>(vertex)], list);
}
