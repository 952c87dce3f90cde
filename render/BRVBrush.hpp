// Brushes that stamp into a BRVImageData along strokes: the base keeps the stroke's pen, spacing and
// the distance left over from the previous stroke; the colour brush renders its colours, the basic
// brush holds only alpha, the push brush smudges the canvas under it along the stroke direction, and
// the smear brush lays down what lay under its previous stamp, in the shape of its mask.
// Depends on: BRVImageData, BRVMath, BRVDebug, eng render (textures).
#pragma once

#include <limits>
#include <vector>

#include "eng/render.hpp"
#include "render/BRVImageData.hpp"

class BRVBrush {
  public:
    int width = 0, height = 0;
    int size = 0;
    int halfWidth = 0, halfHeight = 0;
    float pressure = 1.0f;
    float spacing = 1.0f; // pixels between stamps
    float maxStrokeDistance = std::numeric_limits<float>::infinity();
    float strokeLeftoverDistance = 0.0f;    // carried from one stroke to the next
    float currentX = 0.0f, currentY = 0.0f; // the pen

    BRVBrush() = default;
    BRVBrush(int width, int height);
    virtual ~BRVBrush() = default;

    // x + y * width inside the brush, else -1.
    int IndexWithXY(int x, int y) const;
    bool PointInBounds(int x, int y) const { return IndexWithXY(x, y) >= 0; }
    void MoveTo(float x, float y) { currentX = x, currentY = y; }

    // One stamp centred on (x, y); the base draws nothing.
    virtual void Draw(BRVImageData& image, int x, int y);
    // From the pen to the end (each form calls the next).
    virtual void Stroke(BRVImageData& image, int endX, int endY);
    virtual void Stroke(BRVImageData& image, float endX, float endY);
    virtual void Stroke(BRVImageData& image, float startX, float startY, float endX, float endY);
    // Stamps `spacing` apart along the stroke, then the pen moves to the end.
    virtual void _Stroke(BRVImageData& image, float startX, float startY, float endX, float endY);

  protected:
    void SetSize(int width, int height);
};

class BRVColorBrush : public BRVBrush {
  public:
    std::vector<eng::Color> data; // row by row

    BRVColorBrush() = default;
    // The texture's size and pixels (a missing texture is logged and gives an empty brush).
    explicit BRVColorBrush(const eng::render::Texture* texture);
    explicit BRVColorBrush(const BRVImageData& image);

    // The colour at (x, y) of the brush, or (0.5, 0.5, 0.5, 0) outside it.
    eng::Color GetValue(int x, int y) const;
    // Takes the colours when there are `size` of them; otherwise logged and kept as they were. The
    // array is taken over by assignment, which reuses this brush's own storage (no allocation).
    void SetColorArray(const std::vector<eng::Color>& colors);
    void Draw(BRVImageData& image, int x, int y) override;
};

class BRVBasicBrush : public BRVBrush {
  public:
    std::vector<float> data; // alpha only, row by row

    BRVBasicBrush() = default;
    explicit BRVBasicBrush(const eng::render::Texture* texture);
    // The alpha at (x, y), or +infinity outside the brush.
    float GetValue(int x, int y) const;
};

class BRVPushBrush : public BRVColorBrush {
  public:
    BRVImageData* _canvasImageData = nullptr; // sampled, not owned
    BRVImageData _canvasCopyImageData;        // scratch of the brush's size
    float strokeAngle = 0.0f;                 // degrees

    BRVPushBrush(int width, int height, BRVImageData* canvas);
    using BRVColorBrush::Stroke;
    void Stroke(BRVImageData& image, float startX, float startY, float endX, float endY) override;
    void Draw(BRVImageData& image, int x, int y) override;
    // Takes the canvas under the brush, pushes its rings toward the stroke direction and marks the centre.
    void Stamp(int x, int y);
};

class BRVSmearBrush : public BRVColorBrush {
  public:
    BRVImageData _maskImageData;    // the stamp's shape
    BRVImageData* _canvasImageData; // sampled, not owned
    BRVImageData _stampImageData;   // scratch of the mask's size
    BRVImageData _brushImageData;   // scratch of the mask's size

    BRVSmearBrush(const BRVImageData& mask, BRVImageData* canvas);
    // Renders the previous stamp, then takes the canvas under the brush as the next one.
    void Draw(BRVImageData& image, int x, int y) override;
    void Stamp(int x, int y);
};
