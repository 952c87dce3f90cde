// The three animated colour meshes, which share one algorithm (AnimatedColorMesh) and differ only in
// where the colour goes: Color32Mesh into the mesh's byte vertex colours, ColorMesh into its float vertex
// colours (both mark the mesh as rewritten often), ColorTangentMesh into its tangents (x red, y green,
// z blue, w alpha) for materials that read the colour from there. ColorGradient is the small colour
// record the background themes keep in lists. Depends on: AnimatedColorMesh.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "render/AnimatedColorMesh.hpp"

class Color32Mesh : public AnimatedColorMesh<eng::Color32> {
  public:
    std::vector<eng::Color32> colors;

  protected:
    std::vector<eng::Color32>& buffer() override { return colors; }
    void assignBuffer() override;
    bool marksMeshDynamic() const override { return true; }
};

class ColorMesh : public AnimatedColorMesh<eng::Color> {
  public:
    std::vector<eng::Color> colors;

  protected:
    std::vector<eng::Color>& buffer() override { return colors; }
    void assignBuffer() override;
    bool marksMeshDynamic() const override { return true; }
};

class ColorTangentMesh : public AnimatedColorMesh<eng::Color> {
  public:
    std::vector<glm::vec4> tangents;

  protected:
    std::vector<glm::vec4>& buffer() override { return tangents; }
    void assignBuffer() override;
    bool marksMeshDynamic() const override { return false; }
};

struct ColorGradient {
    glm::vec4 topColor{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 bottomColor{0.0f, 0.0f, 1.0f, 1.0f};
};
