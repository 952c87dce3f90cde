// A lookup over a flat grid mesh: for every grid point the vertices that sit on it, for every vertex its
// point, and for a triangle the vertices of its corners' points. Rows step by the width, so the last
// point of a row and the first of the next share one list. Built once from a mesh whose vertices lie in
// the unit square centred on the origin. Depends on: VertGrid, eng render.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/render.hpp"
#include "render/VertGrid.hpp"

class VertMap : public VertGrid {
  public:
    VertMap(std::shared_ptr<eng::render::Mesh> mesh, int width, int height, VertMapAxis axis);

    int Length() const { return static_cast<int>(_indicesList.size()); }

    // The vertex list of a point; out of range: "VertMap - Index out of bounds (0,n)[i]" and an empty list.
    const std::vector<int>& operator[](int index) const;
    // Replaces the point's list (out of range: logged, nothing changes).
    void Set(int index, std::vector<int> list);

    using VertGrid::ToIndex;
    // The point of a position by the lookup rule (RoundTo, halves to even): col + row x width.
    int ToIndex(const glm::vec3& position) const { return LookupIndex(position, VertGridSnap::Round); }
    int ToIndex(float x, float y) const { return static_cast<int>(x) + _width * static_cast<int>(y); }
    int GetMapIndexWithVertexIndex(int vertex) const;
    // The first vertex of the point's list, or -1.
    int GetVertexIndexWithMapIndex(int point) const;
    // All vertices of the points of corners 3t, 3t + 1 and 3t + 2 (triangles owning three consecutive
    // vertices); a bad number logs "Triangle index is out of range" and gives an empty list.
    std::vector<int> GetIndicesWithTriangleIndex(int triangle) const;
    void GetIndicesWithTriangleIndex(int triangle, std::vector<int>& list) const;
    // Appends all vertices of the vertex's point.
    void GetIndicesWithIndex(int vertex, std::vector<int>& list) const;

    std::vector<std::vector<int>> _indicesList;
    std::vector<int> _indexCounts;
    std::vector<std::string> _indexString;

  private:
    // Files vertex i under the point its position falls on (a vertex off the grid is logged and skipped).
    void FileVertex(const glm::vec3& vertex, int i);
    bool CheckPoint(int index) const;
    void AppendPoint(int point, std::vector<int>& list) const;
};
