// Roughens a mesh's shading once: every normal of the object's own mesh gets a small random offset.
// Depends on: eng render/random.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"

class QVLowPoly : public eng::Behaviour {
  public:
    float range = 0.025f;
    eng::render::MeshFilter* meshFilter = nullptr;
    std::shared_ptr<eng::render::Mesh> mesh;
    std::vector<glm::vec3> originalNormals;
    std::vector<glm::vec3> newNormals;

    // Adds another offset, each component uniform in -range..range, to the stored normals (not
    // renormalised) and gives them to the mesh.
    void UpdateNormals();

    void Start() override;
};
