// Grid points of a flat grid mesh as scene objects: one VertAnchor per point, placed on its vertices,
// that writes its position back into them (UpdateMesh), so that a point's vertices move together.
// Built once from a mesh whose vertices lie in the unit square centred on the origin.
// Depends on: VertAnchor, VertAnchorMapNGO (the axis), eng render, BRVPoint.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/render.hpp"
#include "framework/BRVPoint.hpp"
#include "render/VertAnchor.hpp"
#include "render/VertAnchorMapNGO.hpp"

// (width + 1) x (height + 1) anchors; anchor k stands for grid point (k mod (width + 1), k div (width + 1)).
class VertAnchorMap {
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
    // Nothing fills the lookup, so every vertex reads 0.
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
    // The anchors' objects belong to the scene they were made in and go with it (then these read null).
    std::vector<eng::Ref<VertAnchor>> vertAnchors;

  private:
    float SecondCoordinate(const glm::vec3& v) const;
};
