// Grid points of a flat grid mesh and the vertices that sit on each of them, as plain anchors that
// each hold a height and write it into their vertices (no scene objects). Built once from a mesh whose
// vertices lie in the unit square centred on the origin. Depends on: eng render, BRVPoint.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "eng/render.hpp"
#include "framework/BRVPoint.hpp"

// Which vertex coordinates span the grid: x and y, or x and z (any other value: x and 0).
enum class VertMapAxis : int { XY = 0, XZ = 1 };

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
// (k mod (width + 1), k div (width + 1)).
class VertAnchorMapNGO {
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
    int Width() const { return _width; }
    int Height() const { return _height; }
    int Length() const { return static_cast<int>(vertAnchors.size()); }
    const std::vector<glm::vec3>& Vertices() const { return *_vertices; }

    // The grid point of a position by the lookup rule with FloorTo: col + row x width.
    int ToIndex(const glm::vec3& position) const;
    int ToIndex(int x, int y) const { return x + y * _width; }
    int ToIndex(const BRVPoint& p) const { return ToIndex(p.x, p.y); }
    // round((width + 1) y + x), halves to even.
    int ToIndex(float x, float y) const;
    BRVPoint ToPoint(int index) const;
    void ToPoint(int index, BRVPoint& point) const { point = ToPoint(index); }
    // No operation fills the lookup, so every vertex reads 0 (and out-of-range ones too).
    int GetMapIndexWithVertexIndex(int vertex) const;
    int GetVertexIndexWithMapIndex(int) const { return -1; }
    // Checks the number and returns an empty list ("Triangle index is out of range" when it is bad).
    std::vector<int> GetIndicesWithTriangleIndex(int triangle) const;
    void GetIndicesWithTriangleIndex(int, std::vector<int>&) const {}
    void GetIndicesWithIndex(int, std::vector<int>&) const {}
    bool IsTriangleIndexValid(int triangle) const { return triangle >= 0 && triangle < _triangleCount; }

    std::shared_ptr<eng::render::Mesh> _mesh;
    std::shared_ptr<std::vector<glm::vec3>> _vertices;
    VertMapAxis _axis = VertMapAxis::XZ;
    std::vector<int> _indexLookup;
    int _width = 0, _height = 0;
    int _triangleCount = 0;
    float _fWidth = 0.0f, _fHeight = 0.0f, _invWidth = 0.0f, _invHeight = 0.0f;
    std::vector<VertAnchorNGO> vertAnchors;

  private:
    float SecondCoordinate(const glm::vec3& v) const;
};
