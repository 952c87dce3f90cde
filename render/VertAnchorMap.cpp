/*
 * Builds one VertAnchor per grid point over the map's own vertex copy, then files each vertex
 * under the anchor its position rounds to. The constructor needs that order, because DebugVert
 * indexes into the finished anchor list. Later, UpdateMesh collects the anchors' positions in the
 * copy and hands the whole copy to a mesh.
 */
#include "render/VertAnchorMap.hpp"

#include <sstream>
#include <string>

#include "eng/log.hpp"
#include "framework/BRVDebug.hpp"

namespace {
// A grid coordinate as the point names show it: "1", "0.5".
std::string coordText(float v) {
    // A stream drops trailing zeros, where std::to_string would turn 0.5 into "0.500000".
    std::ostringstream s;
    s << v;
    return s.str();
}
} // namespace

VertAnchorMap::VertAnchorMap(std::shared_ptr<eng::render::Mesh> mesh, int width, int height, VertMapAxis axis)
    : VertAnchorGrid(std::move(mesh), width, height, axis) {
    if (_width < 0 || _height < 0)
        eng::log::error("VertAnchorMap - a grid of " + std::to_string(_width) + " x " +
                        std::to_string(_height) + " cells has no points");
    const int points = PointCount();
    vertAnchors.reserve(static_cast<std::size_t>(points));
    for (int k = 0; k < points; ++k)
        vertAnchors.emplace_back(VertAnchor::Create(k, _vertices));
    ForEachVertex([this](const glm::vec3& v, int i) { DebugVert(v, i); });
}

void VertAnchorMap::DebugVert(const glm::vec3& vertex, int i) {
    const VertGridSpot spot = AnchorSpot(vertex);
    BRVDebug::Log(spot.col, spot.row, spot.number);
    if (!OnGrid(spot, Length())) {
        eng::log::error("VertAnchorMap - vertex " + std::to_string(i) + " lies outside the grid");
        return;
    }
    VertAnchor* a = vertAnchors[static_cast<std::size_t>(spot.number)].get();
    // The anchor's object can be gone with its scene, and the reference then reads null.
    if (!a) return;
    a->Position(vertex);
    a->AddIndex(i);
    a->gameObject().name += "(" + coordText(spot.col) + "," + coordText(spot.row) + ")";
}

void VertAnchorMap::UpdateMesh(std::shared_ptr<eng::render::Mesh> mesh) {
    if (!mesh) mesh = _mesh;
    for (const eng::Ref<VertAnchor>& a : vertAnchors)
        if (VertAnchor* anchor = a.get()) anchor->VertUpdate(*_vertices);
    // Checked only after the anchors have written, so a map without a mesh still brings its copy
    // up to date.
    if (!mesh) return;
    mesh->setVertices(*_vertices);
}

VertAnchor* VertAnchorMap::GetAnchorWithIndex(int index) {
    if (!CheckAnchorIndex(index, Length(), "VertAnchorMap")) return nullptr;
    return vertAnchors[static_cast<std::size_t>(index)].get();
}
