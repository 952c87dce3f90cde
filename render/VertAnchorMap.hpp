// Grid points of a flat grid mesh as scene objects: one VertAnchor per point, placed on its vertices,
// that writes its position back into them (UpdateMesh), so that a point's vertices move together.
// Built once from a mesh whose vertices lie in the unit square centred on the origin.
// Depends on: VertAnchor, VertGrid, eng render.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/render.hpp"
#include "render/VertAnchor.hpp"
#include "render/VertGrid.hpp"

// (width + 1) x (height + 1) anchors; anchor k stands for grid point (k mod (width + 1), k div (width + 1)).
// The lookups are VertAnchorGrid's.
class VertAnchorMap : public VertAnchorGrid {
  public:
    VertAnchorMap(std::shared_ptr<eng::render::Mesh> mesh, int width, int height, VertMapAxis axis);

    // Places vertex i's anchor on it, gives it the vertex and names the point on the anchor's object
    // (a vertex off the grid is logged and skipped).
    void DebugVert(const glm::vec3& vertex, int i);
    // Every anchor writes its position into its vertices of the copy, and the copy becomes the mesh's
    // vertex positions (null: the map's own mesh).
    void UpdateMesh(std::shared_ptr<eng::render::Mesh> mesh = nullptr);

    // The anchor of grid point `index`, or nullptr (and a log line) out of range.
    VertAnchor* GetAnchorWithIndex(int index);
    const std::vector<eng::Ref<VertAnchor>>& Anchors() const { return vertAnchors; }
    int Length() const { return static_cast<int>(vertAnchors.size()); }

    // The anchors' objects belong to the scene they were made in and go with it (then these read null).
    std::vector<eng::Ref<VertAnchor>> vertAnchors;
};
