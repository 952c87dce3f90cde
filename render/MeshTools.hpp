// Mesh tools run from a scene or a developer action: a combiner that merges the meshes under an object
// into one (in world coordinates, the merged objects switched off), an editable copy of a mesh's
// vertices and texture coordinates written back to the object's own mesh, and an empty placeholder.
// Depends on: eng render.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"

class MeshCombiner : public eng::Behaviour {
  public:
    eng::render::MeshFilter* meshFilter();
    // Merges every mesh filter on this object and its active children into this object's filter.
    void Combine();

  private:
    eng::Ref<eng::render::MeshFilter> _meshFilter;
};

class MeshEditor : public eng::Behaviour {
  public:
    std::string meshName;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;

    eng::render::MeshFilter* meshFilter();
    std::shared_ptr<eng::render::Mesh> mesh();       // the object's own copy
    std::shared_ptr<eng::render::Mesh> sharedMesh(); // the asset
    eng::render::MeshRenderer* meshRenderer();

    void Start() override;
    // Writes vertices and uvs into the object's own mesh.
    void Save();

  private:
    eng::Ref<eng::render::MeshFilter> _meshFilter;
    std::shared_ptr<eng::render::Mesh> _mesh, _sharedMesh;
    eng::Ref<eng::render::MeshRenderer> _meshRenderer;
};

class MeshCompressor : public eng::Behaviour {};
