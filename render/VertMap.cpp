/*
 * Groups the vertices of a mesh by grid point and answers lookups in both directions. The
 * constructor sizes the lists, then FileVertex records each vertex in its point's list, count and
 * text and notes the point in _indexLookup. Triangle and vertex queries go through that lookup to
 * a point and append the point's whole list.
 */
#include "render/VertMap.hpp"

#include <string>

#include "eng/log.hpp"
#include "framework/BRVDebug.hpp"

namespace {
// Outlives every call, so operator[] can return a reference to it for a bad index.
const std::vector<int> kNoVertices;
} // namespace

VertMap::VertMap(std::shared_ptr<eng::render::Mesh> mesh, int width, int height, VertMapAxis axis)
    : VertGrid(std::move(mesh), width, height, axis) {
    // Must be sized before the walk, because FileVertex checks against Length(). There are (width
    // + 1) x (height + 1) lists but rows step by the width, so a 4 x 4 grid has 25 lists and its
    // far corner files under 4 + 4 x 4 = 20.
    const auto points = static_cast<std::size_t>(PointCount());
    _indicesList.assign(points, {});
    _indexCounts.assign(points, 0);
    _indexString.assign(points, {});
    ForEachVertex([this](const glm::vec3& v, int i) { FileVertex(v, i); });
    for (const std::string& s : _indexString)
        BRVDebug::AdvLog(s);
}

void VertMap::FileVertex(const glm::vec3& vertex, int i) {
    const int p = ToIndex(vertex);
    if (p < 0 || p >= Length()) {
        eng::log::error("VertMap - vertex " + std::to_string(i) + " lies outside the grid");
        return;
    }
    const auto k = static_cast<std::size_t>(p);
    ++_indexCounts[k];
    _indexString[k] += std::to_string(i) + ",";
    _indicesList[k].push_back(i);
    _indexLookup[static_cast<std::size_t>(i)] = p;
}

bool VertMap::CheckPoint(int index) const {
    if (index >= 0 && index < Length()) return true;
    eng::log::error("VertMap - Index out of bounds (0," + std::to_string(Length()) + ")[" +
                    std::to_string(index) + "]");
    return false;
}

const std::vector<int>& VertMap::operator[](int index) const {
    if (!CheckPoint(index)) return kNoVertices;
    return _indicesList[static_cast<std::size_t>(index)];
}

void VertMap::Set(int index, std::vector<int> list) {
    if (!CheckPoint(index)) return;
    // Only the list changes; the counts, the texts and the vertex lookup keep what the constructor
    // filed.
    _indicesList[static_cast<std::size_t>(index)] = std::move(list);
}

int VertMap::GetMapIndexWithVertexIndex(int vertex) const {
    if (!HasVertex(vertex)) {
        eng::log::error("VertMap - no vertex " + std::to_string(vertex));
        return -1;
    }
    return _indexLookup[static_cast<std::size_t>(vertex)];
}

int VertMap::GetVertexIndexWithMapIndex(int point) const {
    // An empty point is an ordinary answer here, so misses return -1 without a log line.
    if (point < 0 || point >= Length() || _indicesList[static_cast<std::size_t>(point)].empty()) return -1;
    return _indicesList[static_cast<std::size_t>(point)].front();
}

// Adds to what the list already holds and does not remove duplicates: two corners on one point
// append its vertices twice.
void VertMap::AppendPoint(int point, std::vector<int>& list) const {
    if (point < 0 || point >= Length()) return;
    const auto& src = _indicesList[static_cast<std::size_t>(point)];
    list.insert(list.end(), src.begin(), src.end());
}

std::vector<int> VertMap::GetIndicesWithTriangleIndex(int triangle) const {
    std::vector<int> out;
    if (!CheckTriangle(triangle)) return out;
    GetIndicesWithTriangleIndex(triangle, out);
    return out;
}

void VertMap::GetIndicesWithTriangleIndex(int triangle, std::vector<int>& list) const {
    const int n = static_cast<int>(_indexLookup.size());
    for (int k = 0; k < 3; ++k) {
        // Triangle 2 covers vertices 6, 7 and 8. This overload does not log: triangle -1 gives
        // corners -3 to -1, which are all skipped.
        const int corner = 3 * triangle + k;
        if (corner < 0 || corner >= n) continue; // a corner past the vertices has no point
        AppendPoint(_indexLookup[static_cast<std::size_t>(corner)], list);
    }
}

void VertMap::GetIndicesWithIndex(int vertex, std::vector<int>& list) const {
    if (!HasVertex(vertex)) return;
    AppendPoint(_indexLookup[static_cast<std::size_t>(vertex)], list);
}
