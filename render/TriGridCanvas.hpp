// The value grid's cells and the one algorithm that its four outputs share: a flat field of heat values
// over the plane of an object, stamped by painters (affectors), decayed every update, mapped to colour
// bands by a weighted colour set and drawn cell by cell as a square or a corner triangle chosen from
// the bands of the four neighbours, so that the bands form stepped contours with diagonal edges.
// ITriGridAffectorCanvas is what painters see; TriGridCells holds the cells and the steps, and leaves
// the colour set and the drawing of one shape to each output. Depends on: eng core/render/physics.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/physics.hpp"

class TriGridAffector;
class TriGridPoint;

// What one cell draws; the letters name the corner at the triangle's right angle. A triangle and its
// opposite add up to 7.
enum class TriGridShape {
    None = 0,
    Triangle_BL = 2,
    Triangle_BR = 3,
    Triangle_TL = 4,
    Triangle_TR = 5,
    Square = 7
};
const char* TriGridShapeName(TriGridShape s);

class ITriGridAffectorCanvas {
  public:
    virtual ~ITriGridAffectorCanvas() = default;
    virtual float MaxCellValue() const = 0;
    virtual void AddValue(TriGridPoint& point) = 0;
    virtual void AddValue(TriGridPoint& point, glm::vec2 offset) = 0;
    virtual void AddValue(const glm::vec3& worldPosition, float value) = 0;
    virtual void AddValue(glm::vec2 position, float value) = 0;
    virtual void AddValue(float x, float y, float value) = 0;
    virtual void AddValue(int x, int y, float value) = 0;
    virtual void SetValuesInRadius(glm::vec2 position, float radius, float value) = 0;
    virtual void AddAffector(TriGridAffector* affector) = 0;
    virtual void LogDataAtPosition(const glm::vec3& position) = 0;
};

class TriGridCells : public ITriGridAffectorCanvas {
  public:
    bool debug = false;
    int width = 1, height = 1;
    int halfWidth = 1, halfHeight = 1;
    float squareSize = 0.5f;
    float maxCellValue = 1000.0f;
    float valueModifier = 1.0f;
    float degrade = 20.0f;
    std::vector<eng::Ref<TriGridAffector>> affectors;
    std::vector<float> cellValues;
    std::vector<int> colorIndices;
    eng::Ref<eng::BoxCollider2D> boxCollider2D;
    int lastCellValueCount = 0, previousLastCellValueCount = 0;

    // The canvas.
    float MaxCellValue() const override { return maxCellValue; }
    void AddValue(TriGridPoint& point) override;
    void AddValue(TriGridPoint& point, glm::vec2 offset) override;
    void AddValue(const glm::vec3& worldPosition, float value) override;
    void AddValue(glm::vec2 position, float value) override;
    void AddValue(float x, float y, float value) override;
    void AddValue(int x, int y, float value) override;
    void SetValuesInRadius(glm::vec2 position, float radius, float value) override;
    void AddAffector(TriGridAffector* affector) override;
    void LogDataAtPosition(const glm::vec3& position) override;

    // The same chains as AddValue, ending in a set of the cell instead of an addition.
    void SetValue(TriGridPoint& point);
    void SetValue(TriGridPoint& point, glm::vec2 offset);
    void SetValue(const glm::vec3& worldPosition, float value);
    void SetValue(glm::vec2 position, float value);
    void SetValue(float x, float y, float value);
    void SetValue(int x, int y, float value);

    int CellCount() const { return width > 1 && height > 1 ? (width - 1) * (height - 1) : 0; }
    int GetCellIndex(int x, int y) const;
    int GetColorIndex(int x, int y) const;
    float XOffset() const { return -squareSize * static_cast<float>(width - 1) / 2.0f; }
    float YOffset() const { return -squareSize * static_cast<float>(height - 1) / 2.0f; }
    void WorldToGridPoint(const glm::vec3& world, int& x, int& y) const;
    void LocalToGridPoint(const glm::vec3& local, int& x, int& y) const;
    void AddCellValue(int cellIndex, float value);
    void SetCellValue(int cellIndex, float value);
    void RemoveValueFromAll(float value);
    void UpdateColorIndices();
    void ProcessShapes();
    TriGridShape GetShapeWithIndex(int x, int y, int colorIndex, bool disallowNoShape, bool debugLog) const;
    static bool ShapesMakeWhole(TriGridShape a, TriGridShape b);
    static TriGridShape GetOppositeShape(TriGridShape s);

  protected:
    // The object the grid lies on (its transform places the cells).
    virtual eng::GameObject& GridObject() const = 0;
    // The band of a progress (value / maximum) in the output's colour set.
    virtual int BandWithProgress(float progress01) const = 0;
    // Draws one shape of cell (x, y) in the colour of band.
    virtual void PushBandShape(int x, int y, TriGridShape shape, int band) = 0;

    // The start-up shared by every output: halves, the box, the cells.
    void SetupCells();
    // Calls Render on every listed affector whose object is active; true when any was called.
    bool RenderAffectors();
    // Whether a point of the grid's local plane may be stamped (inside the 2D box; any without a box).
    bool InsideBox(const glm::vec3& local) const;

  private:
    template <class Op> void Stamp(glm::vec2 position, float value, Op op);
    template <class Op> void StampCell(float x, float y, float value, Op op);
};
