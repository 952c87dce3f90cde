// The value grid's three mesh outputs: one mesh on the object, rebuilt every frame while the grid holds
// values, each drawn cell appending its own triangles (no shared vertices) in its band's colour.
// TriGrid writes float vertex colours, TriGrid32 byte colours (with the default fire ramp when its set
// is empty), TriGridTangentColor writes the colour into each vertex's tangent. Nothing happens while the
// time scale is 0. Depends on: MeshController, TriGridCells, WeightedColorSet, eng render/time.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "render/MeshController.hpp"
#include "render/TriGridCanvas.hpp"
#include "render/WeightedColorSet.hpp"

// The mesh outputs' shared update and triangles; each output adds its colour set and colour channel.
class TriGridMesh : public MeshController, public TriGridCells {
  public:
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> triangles;

    void Start() override;
    void Update() override;
    // Appends the triangles of a shape of cell (x, y); each output stores the colour of every vertex.
    void PushShapeVertices(int x, int y, TriGridShape shape);

  protected:
    eng::GameObject& GridObject() const override { return const_cast<TriGridMesh*>(this)->gameObject(); }
    virtual void SetupColors() = 0;
    virtual void ClearColors() = 0;
    virtual void AssignColors() = 0;
    void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    int pushedVertices_ = 0; // vertices appended by the latest PushShapeVertices
};

class TriGrid : public TriGridMesh {
  public:
    WeightedColorSet colorSet;
    std::vector<eng::Color> meshColors;
    void PushShape(int x, int y, TriGridShape shape, const eng::Color& color);

  protected:
    int BandWithProgress(float p) const override { return colorSet.GetIndexWithProgress(p); }
    void PushBandShape(int x, int y, TriGridShape shape, int band) override {
        PushShape(x, y, shape, colorSet.GetColorWithIndex(band));
    }
    void SetupColors() override { colorSet.Setup(); }
    void ClearColors() override { meshColors.clear(); }
    void AssignColors() override;
};

class TriGrid32 : public TriGridMesh {
  public:
    WeightedColor32Set colorSet;
    std::vector<eng::Color32> meshColors;
    void PushShape(int x, int y, TriGridShape shape, eng::Color32 color);
    // The default fire ramp, its alpha byte (1 here, 255 for the sprite renderer) on entries 1 to 6.
    static void FillDefaultFireRamp(WeightedColor32Set& set, std::uint8_t alpha);

  protected:
    int BandWithProgress(float p) const override { return colorSet.GetIndexWithProgress(p); }
    void PushBandShape(int x, int y, TriGridShape shape, int band) override {
        PushShape(x, y, shape, colorSet.GetColorWithIndex(band));
    }
    void SetupColors() override;
    void ClearColors() override { meshColors.clear(); }
    void AssignColors() override;
};

class TriGridTangentColor : public TriGridMesh {
  public:
    WeightedColorSet colorSet;
    std::vector<glm::vec4> meshColors;
    void PushShape(int x, int y, TriGridShape shape, const eng::Color& color);

  protected:
    int BandWithProgress(float p) const override { return colorSet.GetIndexWithProgress(p); }
    void PushBandShape(int x, int y, TriGridShape shape, int band) override {
        PushShape(x, y, shape, colorSet.GetColorWithIndex(band));
    }
    void SetupColors() override { colorSet.Setup(); }
    void ClearColors() override { meshColors.clear(); }
    void AssignColors() override;
};
