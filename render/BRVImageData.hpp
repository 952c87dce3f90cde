// A small RGBA picture held as float colours in memory, row by row (pixel (x, y) is entry
// x + y * width, bottom row first like a texture's pixels): painted on by brushes, masked, cut and
// copied on the CPU, and uploaded into a texture of the same size when asked. Reads outside the image
// give the outside colour (0.5, 0.5, 0.5, 0); writes outside are ignored.
// Depends on: BRVPoint, BRVDebug, eng render (textures).
#pragma once

#include <memory>
#include <vector>

#include "eng/render.hpp"
#include "framework/BRVPoint.hpp"

class BRVColorBrush;

class BRVImageData {
  public:
    enum class BRVImageData_MaskMode { None = 0, Alpha = 1, Alpha_Reverse = 2, Alpha_Multiply = 3 };
    using MaskMode = BRVImageData_MaskMode;
    static constexpr eng::Color kOutsideColor{0.5f, 0.5f, 0.5f, 0.0f};

    unsigned width = 0, height = 0;
    unsigned size = 0;
    std::vector<eng::Color> data;

    // All pixels (0, 0, 0, 0); a negative size is logged and taken as 0.
    BRVImageData(int width, int height);
    BRVImageData(unsigned width, unsigned height);
    // The texture's size and pixels; a missing texture or unreadable pixels are logged and give a
    // blank image of the texture's size (0 x 0 without a texture).
    explicit BRVImageData(const eng::render::Texture* texture);

    // x + y * width inside the image, else -1 (negative coordinates count as outside).
    int IndexWithXY(int x, int y) const;
    int IndexWithXY(unsigned x, unsigned y) const;
    int IndexWithXY(float x, float y) const; // cut to whole numbers
    bool PointInBounds(int x, int y) const { return IndexWithXY(x, y) >= 0; }
    bool PointInBounds(unsigned x, unsigned y) const { return IndexWithXY(x, y) >= 0; }
    bool PointInBounds(float x, float y) const { return IndexWithXY(x, y) >= 0; }

    void SetPixel(int index, const eng::Color& color);
    void SetPixel(int x, int y, const eng::Color& color) { SetPixel(IndexWithXY(x, y), color); }
    void SetPixel(unsigned x, unsigned y, const eng::Color& color) { SetPixel(IndexWithXY(x, y), color); }
    void SetPixel(float x, float y, const eng::Color& color) { SetPixel(IndexWithXY(x, y), color); }
    eng::Color GetPixel(int index) const;
    eng::Color GetPixel(int x, int y) const { return GetPixel(IndexWithXY(x, y)); }
    eng::Color GetPixel(unsigned x, unsigned y) const { return GetPixel(IndexWithXY(x, y)); }
    eng::Color GetPixel(float x, float y) const { return GetPixel(IndexWithXY(x, y)); }

    // Replaces the texture's pixels by this image and uploads it, when the sizes agree (else a log
    // line and nothing). The engine keeps no mip chain, so updateMipMaps changes nothing.
    void Paint(eng::render::Texture& texture, bool updateMipMaps = false) const;

    // Composites the brush centred on (x, y) over this image (straight alpha "over").
    void Render(const BRVColorBrush& brush, int x, int y);
    void Render(const BRVColorBrush& brush, const BRVPoint& point) { Render(brush, point.x, point.y); }

    // This image with its alpha taken from, reversed by or multiplied by the mask's.
    BRVImageData Mask(const BRVImageData& mask, MaskMode mode) const;
    void Mask(BRVImageData& output, const BRVImageData& mask, MaskMode mode) const;

    // The w x h region whose lower-left pixel is (x, y); null when it does not lie inside.
    std::unique_ptr<BRVImageData> GetImageData(int x, int y, int w, int h) const;
    // Copies the region into the output row by row by entry number, without the bounds check: a row
    // whose entries run out of the image keeps the output's previous content.
    void GetImageData(BRVImageData& output, int x, int y, int w, int h) const;

    BRVImageData Copy() const { return *this; }
    // Into an image of the same size (else nothing).
    void Copy(BRVImageData& output) const;

    void FillRect(int x, int y, int w, int h, const eng::Color& color);
    // Every pixel within r of (x, y); the column x + r and the row y + r are never painted.
    void FillCircle(int x, int y, int r, const eng::Color& color);
};
