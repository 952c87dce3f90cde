// The grid the vertex maps of a flat grid mesh stand on: a copy of the mesh's vertices, the grid's size
// in cells, the axis that spans it, the two rules that put a position on a grid point and the walk that
// files every vertex. VertGrid holds what every map shares; VertAnchorGrid adds the lookups that the two
// anchor maps answer alike (nothing fills their vertex lookup). Built once from a mesh whose vertices lie
// in the unit square centred on the origin. Depends on: eng render, BRVPoint.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/render.hpp"
#include "framework/BRVPoint.hpp"

// Which vertex coordinates span the grid: x and y, or x and z (any other value: x and 0).
enum class VertMapAxis : int { XY = 0, XZ = 1 };

// How the lookup rule snaps a coordinate to a cell: BRVMath::FloorTo or BRVMath::RoundTo.
enum class VertGridSnap { Floor, Round };

// A position on the grid by the anchor rule: its column and row to the half (halves to even) and the
// number of its point, round(col + row x (width + 1)).
struct VertGridSpot {
    float col = 0.0f, row = 0.0f;
    int number = 0;
};

// (width + 1) x (height + 1) points; point k stands for (k mod (width + 1), k div (width + 1)).
class VertGrid {
  public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<glm::vec3>& Vertices() const { return *_vertices; }

    int ToIndex(int x, int y) const { return x + y * _width; }
    int ToIndex(const BRVPoint& p) const { return ToIndex(p.x, p.y); }
    // (index mod width, index div width); (0, 0) on a grid without width.
    BRVPoint ToPoint(int index) const;
    void ToPoint(int index, BRVPoint& point) const { point = ToPoint(index); }
    bool IsTriangleIndexValid(int triangle) const { return triangle >= 0 && triangle < _triangleCount; }

    std::shared_ptr<eng::render::Mesh> _mesh;
    std::shared_ptr<std::vector<glm::vec3>> _vertices;
    VertMapAxis _axis = VertMapAxis::XZ;
    std::vector<int> _indexLookup;
    int _width = 0, _height = 0;
    int _triangleCount = 0;
    float _fWidth = 0.0f, _fHeight = 0.0f, _invWidth = 0.0f, _invHeight = 0.0f;

  protected:
    // Copies the mesh's vertices (none without a mesh) and gives every vertex a lookup entry of 0.
    VertGrid(std::shared_ptr<eng::render::Mesh> mesh, int width, int height, VertMapAxis axis);
    ~VertGrid() = default;

    // The number of points, 0 when a side is negative.
    int PointCount() const { return _width >= 0 && _height >= 0 ? (_width + 1) * (_height + 1) : 0; }
    // The coordinate the axis puts beside x.
    float SecondCoordinate(const glm::vec3& v) const;
    // The lookup rule: col + row x width, each side snapped to a cell and rounded (halves to even);
    // 0 on a grid without cells.
    int LookupIndex(const glm::vec3& position, VertGridSnap snap) const;
    // The anchor rule (see VertGridSpot).
    VertGridSpot AnchorSpot(const glm::vec3& position) const;
    // Whether the spot lies inside the grid and names one of `points` points.
    bool OnGrid(const VertGridSpot& spot, int points) const;
    // round((width + 1) y + x), halves to even.
    int RoundedIndex(float x, float y) const;
    bool HasVertex(int vertex) const { return vertex >= 0 && vertex < static_cast<int>(_indexLookup.size()); }
    // Whether index names one of `points` points; otherwise logs "<owner> - anchor index out of range".
    static bool CheckAnchorIndex(int index, int points, const char* owner);
    // Whether the triangle number is good; a bad one logs "Triangle index is out of range".
    bool CheckTriangle(int triangle) const;
    // Calls file(position, i) for every vertex of the copy, in order.
    template <class File> void ForEachVertex(File&& file) const {
        for (std::size_t i = 0; i < _vertices->size(); ++i)
            file((*_vertices)[i], static_cast<int>(i));
    }
};

// The lookups of the anchor maps: the lookup rule with FloorTo, and a vertex lookup nothing fills, so
// every vertex reads 0 and a triangle or vertex finds no others.
class VertAnchorGrid : public VertGrid {
  public:
    using VertGrid::ToIndex;
    // The grid point of a position by the lookup rule with FloorTo: col + row x width.
    int ToIndex(const glm::vec3& position) const { return LookupIndex(position, VertGridSnap::Floor); }
    // round((width + 1) y + x), halves to even.
    int ToIndex(float x, float y) const { return RoundedIndex(x, y); }
    int GetMapIndexWithVertexIndex(int vertex) const;
    int GetVertexIndexWithMapIndex(int) const { return -1; }
    // Checks the number and returns an empty list ("Triangle index is out of range" when it is bad).
    std::vector<int> GetIndicesWithTriangleIndex(int triangle) const;
    void GetIndicesWithTriangleIndex(int, std::vector<int>&) const {}
    void GetIndicesWithIndex(int, std::vector<int>&) const {}

  protected:
    using VertGrid::VertGrid;
    ~VertAnchorGrid() = default;
};
