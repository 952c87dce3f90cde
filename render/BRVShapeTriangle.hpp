// A one-triangle mesh made in code: its base along the bottom of a width x height box, its apex at the
// top centre, shifted so that the anchor point (fractions of the box) sits at the object's origin.
// Copies come from the object template "Prefabs/BRVShapeTriangle". Depends on: eng render/resources.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"

class BRVShapeTriangle : public eng::Behaviour {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/BRVShapeTriangle";

    float width = 1.0f, height = 1.0f;
    glm::vec2 anchorPoint{0.5f, 0.5f};
    eng::render::MeshFilter* meshFilter = nullptr;
    std::shared_ptr<eng::render::Mesh> mesh;
    std::vector<std::uint32_t> triangles;
    std::vector<glm::vec3> normals;
    bool setup = false;

    // A new copy of the template, set up, with its anchor point and vertices; nullptr (logged) when
    // the template is missing or carries no shape triangle.
    static BRVShapeTriangle* Create();
    static BRVShapeTriangle* Create(glm::vec2 anchor);
    // Registers the template (a mesh filter, a mesh renderer and the component) unless one is there.
    static void RegisterTemplate();

    void SetAnchorPoint(glm::vec2 point);
    void SetSize(float w, float h);
    // The three corners for the current size and anchor.
    std::vector<glm::vec3> Vertices() const;

    void Start() override { Setup(); }
    void Update() override { BuildVertices(); }

  private:
    void Setup();
    void BuildVertices();
};
