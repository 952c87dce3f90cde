/*
 * Places brush stamps along strokes and prepares the pixels of each stamp. The shorter Stroke
 * forms pass down to the four-coordinate one and on to _Stroke, which calls the virtual Draw at
 * each stamp position and leaves the pen and the leftover distance ready for the next stroke.
 * Colour brushes draw by handing themselves to BRVImageData::Render, which reads them back through
 * GetValue. The push and smear brushes also refill their own colours from a canvas on each stamp,
 * one before rendering and the other after.
 */
#include "render/BRVBrush.hpp"

#include <algorithm>
#include <cmath>

#include "framework/BRVDebug.hpp"
#include "framework/BRVMath.hpp"

namespace {

constexpr eng::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// The nearest whole number, an exact half going to the even one, kept inside the int range.
int roundHalfEven(float f) {
    // Written as a negated test so that NaN, which fails both comparisons, is caught too; it gives
    // the negative limit. Casting such values to int would be undefined.
    if (!(f > -1.0e9f && f < 1.0e9f)) return f > 0.0f ? 1000000000 : -1000000000;
    return static_cast<int>(std::nearbyint(f));
}

// a moved t of the way towards b in byte channels, each cut to a whole byte.
eng::Color lerpBytes(const eng::Color& a, const eng::Color& b, float t) {
    const eng::Color32 a8 = eng::render::toColor32(a), b8 = eng::render::toColor32(b);
    eng::Color32 out;
    // Channels go from a towards b: 100 moved 0.75 of the way to 200 gives 175.
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(static_cast<float>(a8[i]) +
                                           (static_cast<float>(b8[i]) - static_cast<float>(a8[i])) * t);
    return eng::render::toColor(out);
}

} // namespace

// ---- BRVBrush -----------------------------------------------------------------------------------

BRVBrush::BRVBrush(int w, int h) { SetSize(w, h); }

void BRVBrush::SetSize(int w, int h) {
    if (w < 0 || h < 0) {
        BRVDebug::Log("BRVBrush - negative size taken as 0:", w, h);
        w = std::max(w, 0), h = std::max(h, 0);
    }
    width = w, height = h;
    size = w * h;
    // Whole halves: a brush 5 wide has halfWidth 2, so two columns lie on either side of the
    // centre.
    halfWidth = w / 2, halfHeight = h / 2;
}

int BRVBrush::IndexWithXY(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    return x + y * width;
}

void BRVBrush::Draw(BRVImageData&, int, int) {}

void BRVBrush::Stroke(BRVImageData& image, int endX, int endY) {
    Stroke(image, static_cast<float>(endX), static_cast<float>(endY));
}

void BRVBrush::Stroke(BRVImageData& image, float endX, float endY) {
    Stroke(image, currentX, currentY, endX, endY);
}

void BRVBrush::Stroke(BRVImageData& image, float startX, float startY, float endX, float endY) {
    _Stroke(image, startX, startY, endX, endY);
}

void BRVBrush::_Stroke(BRVImageData& image, float startX, float startY, float endX, float endY) {
    // The budget drops by at least half a pixel per stamp; with a spacing of 0 it would otherwise
    // never shrink and the loop would not end.
    const float minStep = std::max(0.5f, spacing);
    float length = std::hypot(endX - startX, endY - startY);
    if (!std::isfinite(length) || !std::isfinite(strokeLeftoverDistance)) {
        // A stroke to nowhere (or from a broken pen) would never end: no stamps, the pen moves.
        BRVDebug::Log("BRVBrush - stroke without a finite length skipped:", startX, startY, endX, endY);
        strokeLeftoverDistance = 0.0f;
        MoveTo(endX, endY);
        return;
    }
    if (length > maxStrokeDistance) length = spacing; // a jump is one short step
    // A jump is divided by the replaced length, so its direction is longer than one. With spacing
    // 2 and nothing left over, a jump of 100 gets a direction 50 long, and the single step of 2
    // lands on the end point.
    const glm::vec2 dir =
        length != 0.0f ? glm::vec2(endX - startX, endY - startY) / length : glm::vec2(0.0f, 0.0f);
    glm::vec2 offset(0.0f);
    // Distance left from the last stroke counts towards the next stamp. With spacing 1, a stroke
    // of 2.5 stamps at 1 and 2 and leaves 0.5; a following stroke of 1 has a budget of 1.5, stamps
    // at 0.5 and again leaves 0.5.
    float budget = length + strokeLeftoverDistance;
    while (budget >= spacing) {
        float step = spacing;
        if (strokeLeftoverDistance > 0.0f) {
            step = spacing - strokeLeftoverDistance;
            // Goes to zero or below when the leftover was at most one spacing, so only the first
            // step is shortened and later ones are full.
            strokeLeftoverDistance -= spacing;
        }
        offset += step * dir;
        Draw(image, roundHalfEven(startX + offset.x), roundHalfEven(startY + offset.y));
        budget -= minStep;
    }
    strokeLeftoverDistance = budget;
    MoveTo(endX, endY);
}

// ---- BRVColorBrush ------------------------------------------------------------------------------

BRVColorBrush::BRVColorBrush(const eng::render::Texture* texture) {
    if (!texture) {
        BRVDebug::Log("BRVColorBrush - no texture to make a brush of");
        return;
    }
    SetSize(texture->width(), texture->height());
    data.resize(static_cast<std::size_t>(size));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            data[static_cast<std::size_t>(x + y * width)] = texture->GetPixel(x, y);
}

BRVColorBrush::BRVColorBrush(const BRVImageData& image) {
    SetSize(static_cast<int>(image.width), static_cast<int>(image.height));
    data = image.data;
}

eng::Color BRVColorBrush::GetValue(int x, int y) const {
    const int i = IndexWithXY(x, y);
    // The data vector is public and may be shorter than the brush's size, hence the second check.
    if (i < 0 || static_cast<std::size_t>(i) >= data.size()) return BRVImageData::kOutsideColor;
    return data[static_cast<std::size_t>(i)];
}

void BRVColorBrush::SetColorArray(const std::vector<eng::Color>& colors) {
    // GetValue indexes by the brush's own width, so an array of another length would not match its
    // rows.
    if (colors.size() != static_cast<std::size_t>(size)) {
        BRVDebug::Break("Color array sizes different", static_cast<int>(colors.size()), size);
        return;
    }
    data = colors;
}

void BRVColorBrush::Draw(BRVImageData& image, int x, int y) { image.Render(*this, x, y); }

// ---- BRVBasicBrush ------------------------------------------------------------------------------

BRVBasicBrush::BRVBasicBrush(const eng::render::Texture* texture) {
    if (!texture) {
        BRVDebug::Log("BRVBasicBrush - no texture to make a brush of");
        return;
    }
    SetSize(texture->width(), texture->height());
    data.resize(static_cast<std::size_t>(size));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            data[static_cast<std::size_t>(x + y * width)] = texture->GetPixel(x, y).a;
}

float BRVBasicBrush::GetValue(int x, int y) const {
    const int i = IndexWithXY(x, y);
    if (i < 0 || static_cast<std::size_t>(i) >= data.size()) return std::numeric_limits<float>::infinity();
    return data[static_cast<std::size_t>(i)];
}

// ---- BRVPushBrush -------------------------------------------------------------------------------

BRVPushBrush::BRVPushBrush(int w, int h, BRVImageData* canvas)
    : _canvasImageData(canvas), _canvasCopyImageData(w, h) {
    SetSize(w, h);
    data.assign(static_cast<std::size_t>(size), kClear);
}

void BRVPushBrush::Stroke(BRVImageData& image, float startX, float startY, float endX, float endY) {
    // Set before any stamp, because _Stroke reaches Stamp through Draw and Stamp reads the angle.
    // The shorter Stroke forms arrive here through virtual dispatch, so they set it as well.
    strokeAngle = BRVMath::AngleWithXY(endX - startX, endY - startY);
    _Stroke(image, startX, startY, endX, endY);
}

void BRVPushBrush::Draw(BRVImageData& image, int x, int y) {
    // The stamp must be taken first: Render draws from data, which Stamp has just refilled for
    // this position.
    Stamp(x, y);
    image.Render(*this, x, y);
}

void BRVPushBrush::Stamp(int x, int y) {
    if (!_canvasImageData) {
        BRVDebug::Log("BRVPushBrush - no canvas to push");
        return;
    }
    BRVImageData& scratch = _canvasCopyImageData;
    _canvasImageData->GetImageData(scratch, x - halfWidth, y - halfHeight, width, height);
    const float base = strokeAngle * BRVMath::Deg2Rad;
    for (int s : {-1, 1}) {
        // Walks half rings of radius 8 down to 2 on each side, starting at the stroke direction
        // and going round to the rear. Radius 8 takes 16 samples, 11.25 degrees apart.
        for (int n = 8; n >= 2; --n) {
            eng::Color prev = kClear;
            for (int j = 0; j < 2 * n; ++j) {
                const float angle =
                    base + static_cast<float>(s * j) * BRVMath::PI / static_cast<float>(2 * n);
                const int px =
                    roundHalfEven(static_cast<float>(n) * std::cos(angle) + static_cast<float>(halfWidth));
                const int py =
                    roundHalfEven(static_cast<float>(n) * std::sin(angle) + static_cast<float>(halfHeight));
                const eng::Color p = scratch.GetPixel(px, py);
                // Each pixel moves three quarters of the way to its neighbour nearer the stroke
                // direction. A transparent neighbour, like the clear start of each half ring,
                // changes nothing.
                if (prev.a != 0.0f) scratch.SetPixel(px, py, lerpBytes(p, prev, 0.75f));
                // Keeps the colour read before blending, so a colour is passed on by one sample
                // instead of running along the ring.
                prev = p;
            }
        }
    }
    // The radius is half of the smaller half size: a 20 by 20 brush gets 5. The circle replaces
    // the pixels, alpha included, without blending.
    scratch.FillCircle(halfWidth, halfHeight, std::min(halfWidth, halfHeight) / 2, {1.0f, 0.0f, 0.0f, 0.7f});
    SetColorArray(scratch.data);
}

// ---- BRVSmearBrush ------------------------------------------------------------------------------

BRVSmearBrush::BRVSmearBrush(const BRVImageData& mask, BRVImageData* canvas)
    : _maskImageData(mask), _canvasImageData(canvas), _stampImageData(mask.width, mask.height),
      _brushImageData(mask.width, mask.height) {
    SetSize(static_cast<int>(mask.width), static_cast<int>(mask.height));
    // Starts fully transparent, so the first Draw has nothing to lay down and only picks up
    // canvas.
    data.assign(static_cast<std::size_t>(size), kClear);
}

void BRVSmearBrush::Draw(BRVImageData& image, int x, int y) {
    // Rendering comes before sampling so that the colours picked up at the last position land on
    // this one. In the other order the brush would put back what it had just read here.
    image.Render(*this, x, y);
    Stamp(x, y);
}

void BRVSmearBrush::Stamp(int x, int y) {
    if (!_canvasImageData) {
        BRVDebug::Log("BRVSmearBrush - no canvas to smear");
        return;
    }
    _canvasImageData->GetImageData(_stampImageData, x - halfWidth, y - halfHeight, width, height);
    // Keeps the sampled colours and replaces their alpha with the mask's, which gives the smear
    // its shape. Both scratch images were made in the mask's size, as Mask requires.
    _stampImageData.Mask(_brushImageData, _maskImageData, BRVImageData::MaskMode::Alpha);
    SetColorArray(_brushImageData.data);
}
