// Grid points of a flat grid mesh and the vertices that sit on each of them, as plain anchors that
// each hold a height and write it into their vertices (no scene objects). Built once from a mesh whose
// vertices lie in the unit square centred on the origin. Depends on: VertGrid, eng render.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "eng/render.hpp"
#include "render/VertGrid.hpp"

// One grid point: the vertices on it and the height it gives them.
class VertAnchorNGO {
  public:
    VertAnchorNGO() = default;
    explicit VertAnchorNGO(int vertexIndex) : vertIndex(vertexIndex) {}
    // An anchor for grid point vertexIndex writing into vertexArray; indices copied when given.
    static VertAnchorNGO Create(int vertexIndex, std::shared_ptr<std::vector<glm::vec3>> vertexArray,
                                const std::vector<int>* indices = nullptr);

    int Count() const { return static_cast<int>(indices.size()); }
    int Index() const { return vertIndex; }
    float Y() const { return y; }
    void Y(float value) { y = value; }
    // Replaces the owned vertices by the list's entries (none: unchanged).
    void SetIndices(const std::vector<int>* list);
    void AddIndex(int i) { indices.push_back(i); }
    // Sets the y coordinate of each owned vertex of the array to `y` (indices outside it are skipped).
    void UpdateVertices(std::vector<glm::vec3>& vertexArray) const;
    // Sets each owned entry of the array to `y`.
    void UpdateBufferArray(std::vector<float>& buffer) const;
    // Walks the owned vertices and changes nothing.
    void VertUpdate(std::vector<glm::vec3>& vertexArray) const;

    std::vector<int> indices;
    int vertIndex = -1;
    bool liveUpdate = false;
    float y = 0.0f;
    std::shared_ptr<std::vector<glm::vec3>> vertices;
};

// (width + 1) x (height + 1) anchors over a mesh's vertices; anchor k stands for grid point
// (k mod (width + 1), k div (width + 1)). The lookups are VertAnchorGrid's.
class VertAnchorMapNGO : public VertAnchorGrid {
  public:
    VertAnchorMapNGO(std::shared_ptr<eng::render::Mesh> mesh, int width, int height, VertMapAxis axis);

    // The grid point of a vertex position by the anchor rule (halves to even), or -1 outside the grid.
    int AnchorIndexOf(const glm::vec3& position) const;
    // Adds vertex i to the anchor its position falls on (a vertex off the grid is logged and skipped).
    void UpdateVertAnchor(const glm::vec3& vertex, int i);
    // Walks the anchors; changes nothing.
    void UpdateBufferArray(std::vector<float>& buffer);

    // The anchor of grid point `index`, or nullptr (and a log line) out of range.
    VertAnchorNGO* GetAnchorWithIndex(int index);
    std::vector<VertAnchorNGO>& Anchors() { return vertAnchors; }
    int Length() const { return static_cast<int>(vertAnchors.size()); }

    std::vector<VertAnchorNGO> vertAnchors;
};
