/*
 * Holds an image as a row-by-row array of float colours and provides the pixel work that brushes
 * rely on. Pixels come in from a texture, are changed by Render, the fills or SetPixel, and go out
 * again through Paint. GetImageData and Mask cut out and shape pieces, each with a form that
 * writes into an existing image so that repeated stamps can reuse scratch storage. Index lookups
 * answer -1 outside the image, and single-pixel reads and writes tolerate that index.
 */
#include "render/BRVImageData.hpp"

#include <algorithm>
#include <cmath>

#include "framework/BRVDebug.hpp"
#include "render/BRVBrush.hpp"

namespace {

unsigned nonNegative(int n, const char* what) {
    if (n >= 0) return static_cast<unsigned>(n);
    BRVDebug::Log("BRVImageData - negative", what, n, "taken as 0");
    return 0u;
}

// A float coordinate cut toward zero, or a value that is outside every image when it is not a
// number or too large for an int.
int cut(float f) {
    // The negated test also catches NaN. The cut is toward zero, so -0.5 becomes 0 and counts as
    // inside the first column or row.
    if (!(f > -2.0e9f && f < 2.0e9f)) return -1;
    return static_cast<int>(f);
}

} // namespace

BRVImageData::BRVImageData(int w, int h) : BRVImageData(nonNegative(w, "width"), nonNegative(h, "height")) {}

BRVImageData::BRVImageData(unsigned w, unsigned h) : width(w), height(h), size(w * h) {
    data.assign(size, eng::Color(0.0f));
}

BRVImageData::BRVImageData(const eng::render::Texture* texture) {
    if (!texture) {
        BRVDebug::Log("BRVImageData - no texture to read");
        return;
    }
    width = static_cast<unsigned>(std::max(0, texture->width()));
    height = static_cast<unsigned>(std::max(0, texture->height()));
    size = width * height;
    const auto& px = texture->GetPixels32();
    // The image keeps the texture's size but is left fully transparent when the pixels can't be
    // used, so the copy below never reads past the source.
    if (texture->isRenderTarget() || px.size() != size) {
        BRVDebug::Log("BRVImageData - could not read the pixels of", texture->name, "(", px.size(), "of",
                      size, ")");
        data.assign(size, eng::Color(0.0f));
        return;
    }
    data.resize(size);
    for (unsigned i = 0; i < size; ++i)
        data[i] = eng::render::toColor(px[i]);
}

int BRVImageData::IndexWithXY(int x, int y) const {
    // Negative values are ruled out first; cast to unsigned they would turn into very large
    // numbers.
    if (x < 0 || y < 0 || static_cast<unsigned>(x) >= width || static_cast<unsigned>(y) >= height) return -1;
    return x + y * static_cast<int>(width);
}

int BRVImageData::IndexWithXY(unsigned x, unsigned y) const {
    if (x >= width || y >= height) return -1;
    return static_cast<int>(x + y * width);
}

int BRVImageData::IndexWithXY(float x, float y) const {
    const int ix = cut(x), iy = cut(y);
    return IndexWithXY(ix, iy);
}

// An index outside the image is ignored, so callers may pass on the -1 from IndexWithXY unchecked.
void BRVImageData::SetPixel(int index, const eng::Color& color) {
    if (index >= 0 && static_cast<unsigned>(index) < size) data[static_cast<std::size_t>(index)] = color;
}

eng::Color BRVImageData::GetPixel(int index) const {
    if (index >= 0 && static_cast<unsigned>(index) < size) return data[static_cast<std::size_t>(index)];
    return kOutsideColor;
}

void BRVImageData::Paint(eng::render::Texture& texture, bool) const {
    // The texture is never resized; on a mismatch it stays as it was.
    if (texture.width() != static_cast<int>(width) || texture.height() != static_cast<int>(height)) {
        BRVDebug::Log("BRVImageData - texture size differs, not painted:", texture.width(), "x",
                      texture.height(), "for", width, "x", height);
        return;
    }
    auto& px = texture.pixels();
    px.resize(size);
    for (unsigned i = 0; i < size; ++i)
        px[i] = eng::render::toColor32(data[i]);
    // Called last, once all pixels are written.
    texture.Apply();
}

// Blends the brush over the image, centred on (x, y), with colours not premultiplied by alpha. Red
// at alpha 0.5 over opaque blue gives half red, half blue at alpha 1; over a transparent pixel it
// stays pure red at alpha 0.5, because the sum is divided by the resulting alpha.
void BRVImageData::Render(const BRVColorBrush& b, int x, int y) {
    const int startX = x - b.halfWidth, startY = y - b.halfHeight;
    // Columns are clipped here in advance, while rows are checked one at a time through
    // IndexWithXY.
    const int c0 = std::max(startX, 0);
    const int c1 = std::min(startX + b.width, static_cast<int>(width));
    for (int c = c0; c < c1; ++c) {
        for (int r = 0; r < b.height; ++r) {
            const int row = startY + r;
            const int index = IndexWithXY(c, row);
            if (index < 0) continue; // a row outside the image: nothing to write
            const eng::Color d = data[static_cast<std::size_t>(index)];
            const eng::Color s = b.GetValue(c - startX, r);
            // Pressure scales only the alpha: at 0.5 an opaque brush pixel covers half.
            const float a = s.a * b.pressure;
            const float outA = a + d.a * (1.0f - a);
            // Also keeps the divisions below from dividing by zero.
            if (outA == 0.0f) continue; // nothing over nothing: the pixel stays as it is
            eng::Color out;
            out.r = (s.r * a + d.r * d.a * (1.0f - a)) / outA;
            out.g = (s.g * a + d.g * d.a * (1.0f - a)) / outA;
            out.b = (s.b * a + d.b * d.a * (1.0f - a)) / outA;
            out.a = outA;
            data[static_cast<std::size_t>(index)] = out;
        }
    }
}

BRVImageData BRVImageData::Mask(const BRVImageData& mask, MaskMode mode) const {
    // The result starts transparent and stays so if the mask's size doesn't match.
    BRVImageData out(width, height);
    Mask(out, mask, mode);
    return out;
}

void BRVImageData::Mask(BRVImageData& output, const BRVImageData& mask, MaskMode mode) const {
    if (width != mask.width || height != mask.height) {
        BRVDebug::Break("Masks not same size", width, mask.width, height, mask.height);
        return;
    }
    // Compares only the pixel count, which is what the index loop below depends on; the output's
    // width and height are not compared.
    if (output.size != size) {
        BRVDebug::Log("BRVImageData - mask output not same size", output.width, output.height);
        return;
    }
    for (unsigned i = 0; i < size; ++i) {
        // Colour always comes from this image; the mode decides only the alpha. For a mask alpha
        // of 0.25 over a pixel alpha of 0.5, Alpha gives 0.25, Alpha_Reverse 0.75 and
        // Alpha_Multiply 0.125.
        eng::Color o = data[i];
        switch (mode) {
        case MaskMode::Alpha:
            o.a = mask.data[i].a;
            break;
        case MaskMode::Alpha_Reverse:
            o.a = 1.0f - mask.data[i].a;
            break;
        case MaskMode::Alpha_Multiply:
            o.a = std::clamp(data[i].a * mask.data[i].a, 0.0f, 1.0f);
            break;
        default:
            break;
        }
        output.data[i] = o;
    }
}

std::unique_ptr<BRVImageData> BRVImageData::GetImageData(int x, int y, int w, int h) const {
    // This form is all or nothing: an area reaching outside the image gives null. The sums are
    // made in 64 bits so that a large x + w can't overflow an int.
    if (x < 0 || y < 0 || w < 0 || h < 0 || static_cast<long long>(x) + w > static_cast<long long>(width) ||
        static_cast<long long>(y) + h > static_cast<long long>(height))
        return nullptr;
    auto out = std::make_unique<BRVImageData>(w, h);
    GetImageData(*out, x, y, w, h);
    return out;
}

void BRVImageData::GetImageData(BRVImageData& output, int x, int y, int w, int h) const {
    if (w <= 0 || h <= 0) return;
    for (int i = 0; i < h; ++i) {
        const long long s = static_cast<long long>(x) + (static_cast<long long>(y) + i) * width;
        // Output rows are packed w apart whatever the output's own width, so it should be w wide
        // for its coordinates to match.
        const long long o = static_cast<long long>(i) * w;
        // A skipped row leaves the output's earlier pixels in place.
        if (s < 0 || s + w > static_cast<long long>(size)) continue;
        if (o + w > static_cast<long long>(output.data.size())) return; // the output is smaller
        std::copy_n(data.begin() + s, w, output.data.begin() + o);
    }
}

void BRVImageData::Copy(BRVImageData& output) const {
    // An output of another shape is silently left unchanged.
    if (output.width != width || output.height != height) return;
    output.data = data; // same length: the output keeps its array
}

// Both fills visit only the part of their area that lies in the image (the rest would be ignored).
void BRVImageData::FillRect(int x, int y, int w, int h, const eng::Color& color) {
    const long long i0 = std::max(0LL, static_cast<long long>(x)),
                    j0 = std::max(0LL, static_cast<long long>(y));
    // The far edges are exclusive, and the 64-bit sums hold even for extreme positions. A zero or
    // negative width or height leaves the loops nothing to visit.
    const long long i1 = std::min(static_cast<long long>(width), static_cast<long long>(x) + w);
    const long long j1 = std::min(static_cast<long long>(height), static_cast<long long>(y) + h);
    for (long long i = i0; i < i1; ++i)
        for (long long j = j0; j < j1; ++j)
            SetPixel(static_cast<int>(i), static_cast<int>(j), color);
}

void BRVImageData::FillCircle(int x, int y, int r, const eng::Color& color) {
    const long long X = x, Y = y, R = r, rr = R * R;
    // The far bounds are exclusive here too: radius 2 around 5 visits 3 to 6, and radius 0 fills
    // nothing.
    const long long i0 = std::max(0LL, X - R), i1 = std::min(static_cast<long long>(width), X + R);
    const long long j0 = std::max(0LL, Y - R), j1 = std::min(static_cast<long long>(height), Y + R);
    for (long long i = i0; i < i1; ++i)
        for (long long j = j0; j < j1; ++j) {
            const long long dx = X - i, dy = Y - j;
            // Compares squared distances, which needs no root. With centre (5, 5) and radius 2,
            // pixel (3, 5) has 4 <= 4 and is set, while (3, 3) has 8 and is not.
            if (dx * dx + dy * dy <= rr) SetPixel(static_cast<int>(i), static_cast<int>(j), color);
        }
}
