// Picking the vertices of a grid mesh with the mouse. VertMapTest builds a vertex map of its mesh and
// keeps the triangle under the pointer (seen through the main camera) with the vertices of its corners'
// grid points; with the primary button held it splashes the liquid surface on the same object there,
// and in the development environment it marks the triangle's corners with small blue cubes.
// VertAnchorMapTest builds a grid-point anchor map instead and, while E is held, writes the anchors'
// places into the mesh. Depends on: VertMap, VertAnchorMap, QXLiquid, BRVGizmos, eng core, input,
// physics and render.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "render/VertAnchorMap.hpp"
#include "render/VertMap.hpp"

class QXLiquid;
namespace eng {
struct RaycastHit;
}

class VertMapTest : public eng::Behaviour {
  public:
    int width = 1;
    int height = 1;
    VertMapAxis axis = VertMapAxis::XZ;
    int activeTriangleIndex = -1;
    std::vector<int> vertIndices;
    std::unique_ptr<VertMap> vertMap;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> testVertices;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // Marks the active triangle's three corners (entries 3t .. 3t + 2 of the vertex copy).
    void OnDrawGizmos();

  protected:
    // Casts the pointer's ray; a hit on a new triangle calls OnNewTriangle, no hit clears the triangle.
    void TrackPointer();
    // p is the hit point in the hit object's local space + (0.5, 0.5, 0.5).
    virtual void OnNewTriangle(int triangle, const glm::vec3& p, const eng::RaycastHit& hit);
    std::shared_ptr<eng::render::Mesh> Mesh() const;
    QXLiquid* liquid();

  private:
    eng::Ref<QXLiquid> _liquid;
    bool _liquidLooked = false;
};

class VertAnchorMapTest : public VertMapTest {
  public:
    std::unique_ptr<VertAnchorMap> vertAnchorMap;
    eng::Ref<VertAnchor> vertAnchor;

    void Start() override;
    void Update() override;
    // The pointer handling of VertMapTest, taking the triangle's anchor; nothing calls it.
    void TrackAnchor() { TrackPointer(); }

  protected:
    void OnNewTriangle(int triangle, const glm::vec3& p, const eng::RaycastHit& hit) override;
};
