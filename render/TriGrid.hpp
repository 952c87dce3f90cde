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

// An output that keeps one colour of set type Set per vertex as Element, skipping fully transparent
// bands; each output says where the colours go (AssignColors).
template <class Set, class Element> class TriGridColored : public TriGridMesh {
  public:
    Set colorSet;
    std::vector<Element> meshColors;
    using Color = typename Set::Color;
    // Appends the shape's triangles with the colour on each of their vertices (transparent: nothing).
    void PushShape(int x, int y, TriGridShape shape, const Color& color) {
        if (color.a == 0) return;
        PushShapeVertices(x, y, shape);
        meshColors.insert(meshColors.end(), static_cast<std::size_t>(pushedVertices_), Element(color));
    }

  protected:
    int BandWithProgress(float p) const override { return colorSet.GetIndexWithProgress(p); }
    void PushBandShape(int x, int y, TriGridShape shape, int band) override {
        PushShape(x, y, shape, colorSet.GetColorWithIndex(band));
    }
    void SetupColors() override { colorSet.Setup(); }
    void ClearColors() override { meshColors.clear(); }
};

class TriGrid : public TriGridColored<WeightedColorSet, eng::Color> {
  protected:
    void AssignColors() override;
};

class TriGrid32 : public TriGridColored<WeightedColor32Set, eng::Color32> {
  public:
    // The default fire ramp, its alpha byte (1 here, 255 for the sprite renderer) on entries 1 to 6.
    static void FillDefaultFireRamp(WeightedColor32Set& set, std::uint8_t alpha);

  protected:
    void SetupColors() override;
    void AssignColors() override;
};

class TriGridTangentColor : public TriGridColored<WeightedColorSet, glm::vec4> {
  protected:
    void AssignColors() override;
};
