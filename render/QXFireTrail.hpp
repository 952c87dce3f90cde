// A flat fan mesh on a circle: a centre vertex and `pointCount` rim vertices on the circle of `radius`
// in the x-y plane, one triangle from the centre to each pair of neighbouring rim vertices. Built when
// the component is created and again whenever the developer presses Space in the development
// environment. Depends on: eng render.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/render.hpp"

class QXFireTrail : public eng::Behaviour {
  public:
    float radius = 1.0f;
    int pointCount = 8;
    eng::Ref<eng::render::MeshFilter> meshFilter;
    std::shared_ptr<eng::render::Mesh> mesh;
    std::vector<glm::vec3> vertices;      // pointCount + 1 points, the centre first
    std::vector<std::uint32_t> triangles; // 3 x pointCount indices

    void Awake() override;
    void Update() override;
    // Rebuilds the fan on the mesh of the object's mesh filter.
    void SetupMeshPoints();
    // The point's x and y on the circle of `radius` at `angle` degrees; its z is left as it is.
    void SetPointOnRadius(glm::vec3& point, float angle) const;
};
