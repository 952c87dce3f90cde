// The vertex colour tools, run from the editor and from scene set-up (nothing in the game calls them):
// they bake colours into meshes so scenery can share one vertex-colour material. VertexColorPicker
// writes one colour per submesh (from the material's "_Color" or from the mesh itself),
// VertexColorConverter runs a picker over every mesh under its object and swaps in a new material, and
// VertexColorSetter keeps an editable per-vertex colour list for its mesh. Their log lines go to the
// platform log. Depends on: eng core, eng render.
#pragma once

#include <memory>
#include <vector>

#include "eng/core.hpp"
#include "eng/render.hpp"

// The mesh references both the picker and the setter cache on first use.
class VertexMeshTool : public eng::Behaviour {
  public:
    eng::render::MeshFilter* meshFilter();
    std::shared_ptr<eng::render::Mesh> mesh(); // the per-object mesh; none without a mesh filter
    eng::render::MeshRenderer* meshRenderer();

  protected:
    eng::Ref<eng::render::MeshFilter> _meshFilter;
    std::shared_ptr<eng::render::Mesh> _mesh;
    eng::Ref<eng::render::MeshRenderer> _meshRenderer;
};

class VertexColorPicker : public VertexMeshTool {
  public:
    // One colour per submesh (a single one for a "_Color" material), built on first use.
    std::vector<eng::Color>& meshColors();

    void UpdateMeshColorArray();
    eng::Color GetSubmeshColor(int submeshIndex);
    void UpdateMeshColors();
    void Save() { UpdateMeshColors(); }
    void SetMeshColor(std::vector<eng::Color>& colors, const eng::Color& color, int submeshIndex);
    void SetMeshColor(const eng::Color& color, int submeshIndex);
    void UpdateMesh();
    void SaveMesh() {}

  protected:
    std::vector<eng::Color> _meshColors;
    bool meshColorsBuilt_ = false;
};

class VertexColorConverter : public eng::Behaviour {
  public:
    std::shared_ptr<eng::render::Material> newMaterial;

    // Bakes every mesh renderer below this object (inactive ones too) and gives it newMaterial.
    void Convert();
    void UpdateVertexColors(eng::render::MeshRenderer* renderer);
};

class VertexColorSetter : public VertexMeshTool {
  public:
    // One colour per vertex, built on first use.
    std::vector<eng::Color>& meshColors();

    void UpdateMeshColorArray();
    void UpdateMeshColors();
    void Save() { UpdateMeshColors(); }
    void UpdateMesh() { UpdateMeshColorArray(); }
    void SaveMesh() {}

    void Start() override;

  protected:
    std::vector<eng::Color> _meshColors;
    bool meshColorsBuilt_ = false;
};
