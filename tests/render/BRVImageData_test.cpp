// The CPU picture: reads and writes inside and outside, brush compositing, masks, region copies, fills
// and the upload into a texture.
#include "render/BRVImageData.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/BRVBrush.hpp"
#include "support/harness.hpp"

namespace {

using eng::Color;

// Compares the four channels one by one with a default tolerance of 1e-5. The checks are
// expectations, not assertions, so one wrong channel does not hide the others. A failure is
// reported at these lines, not at the caller, so a caller that loops over cases needs a trace to
// tell which case failed.
void expectColor(const Color& got, const Color& want, float tol = 1e-5f) {
    EXPECT_NEAR(got.r, want.r, tol);
    EXPECT_NEAR(got.g, want.g, tol);
    EXPECT_NEAR(got.b, want.b, tol);
    EXPECT_NEAR(got.a, want.a, tol);
}

BRVColorBrush solidBrush(int w, int h, const Color& c) {
    BRVImageData img(w, h);
    for (auto& px : img.data)
        px = c;
    return BRVColorBrush(img);
}

// Stores each entry's own number in its red channel, so a copied pixel tells where it came from.
// In a 4 wide picture the pixel at (2, 3) reads 3 * 4 + 2 = 14.
BRVImageData numbered(int w, int h) {
    BRVImageData img(w, h);
    for (unsigned i = 0; i < img.size; ++i)
        img.data[i] = Color(static_cast<float>(i), 0.0f, 0.0f, 1.0f);
    return img;
}

} // namespace

TEST(BRVImageData, StartsClearAndIndexesRowByRow) {
    BRVImageData img(4, 3);
    EXPECT_EQ(img.size, 12u);
    ASSERT_EQ(img.data.size(), 12u);
    expectColor(img.GetPixel(3, 2), Color(0.0f));
    // Entry number is y * width + x: 2 * 4 + 1 = 9 here, and 1 * 4 + 2 = 6 for the next two.
    EXPECT_EQ(img.IndexWithXY(1, 2), 9);
    EXPECT_EQ(img.IndexWithXY(2u, 1u), 6);
    EXPECT_EQ(img.IndexWithXY(2.9f, 1.2f), 6); // cut, not rounded
}

TEST(BRVImageData, ReadsOutsideGiveTheOutsideColourAndWritesOutsideAreIgnored) {
    struct Case {
        float x, y;
    };
    // One step past each of the four edges, then two values that no int can hold. Converting 1e12
    // or NaN to int is undefined in C++, and NaN fails every ordered comparison, so the range has
    // to be settled on the float before it is cut to an index.
    const Case outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {1e12f, 0}, {std::nanf(""), 1}};
    for (const Case& c : outside) {
        // A new picture for each case, so a stray write shows up under the case that made it.
        BRVImageData img(4, 3);
        EXPECT_EQ(img.IndexWithXY(c.x, c.y), -1) << c.x << "," << c.y;
        EXPECT_FALSE(img.PointInBounds(c.x, c.y));
        expectColor(img.GetPixel(c.x, c.y), BRVImageData::kOutsideColor);
        img.SetPixel(c.x, c.y, Color(1.0f));
        for (const Color& px : img.data)
            expectColor(px, Color(0.0f));
    }
    BRVImageData img(4, 3);
    // The overloads that take an entry number need their own bounds: a 4 by 3 picture has entries
    // 0 to 11, so 12 is the first one past the end.
    img.SetPixel(12, Color(1.0f));
    img.SetPixel(-1, Color(1.0f));
    for (const Color& px : img.data)
        expectColor(px, Color(0.0f));
    expectColor(img.GetPixel(12), BRVImageData::kOutsideColor);
}

TEST(BRVImageData, NegativeSizeIsLoggedAndEmpty) {
    testing_support::Harness h;
    BRVImageData img(-3, 4);
    // The size is unsigned, so a plain -3 * 4 would wrap to a huge count; taking the negative
    // width as 0 keeps it at nothing.
    EXPECT_EQ(img.size, 0u);
    EXPECT_TRUE(h.logged("BRVImageData - negative width -3 taken as 0"));
}

TEST(BRVImageData, RenderCompositesStraightOver) {
    struct Case {
        const char* name;
        Color canvas, brush;
        float pressure;
        Color want;
    };
    // Alpha of the brush is its own alpha times pressure, and colours are stored without alpha
    // multiplied in. At pressure 0.8 over opaque blue, red is 0.8 and blue 1 - 0.8 = 0.2. The half
    // brush over clear gives green 0.5 / 0.5 = 1 at alpha 0.5. With both alphas 0 that division
    // has no result, so the pixel has to stay as it was.
    const Case cases[] = {
        {"opaque brush replaces", {0, 0, 1, 1}, {1, 0, 0, 1}, 1.0f, {1, 0, 0, 1}},
        {"pressure 0.8 over opaque", {0, 0, 1, 1}, {1, 0, 0, 1}, 0.8f, {0.8f, 0, 0.2f, 1}},
        {"half brush over clear keeps its colour", {0, 0, 0, 0}, {0, 1, 0, 0.5f}, 1.0f, {0, 1, 0, 0.5f}},
        {"clear over clear leaves the pixel",
         {0.3f, 0.2f, 0.1f, 0},
         {1, 1, 1, 0},
         1.0f,
         {0.3f, 0.2f, 0.1f, 0}},
        {"pressure 0 leaves the colour", {0.2f, 0.4f, 0.6f, 1}, {1, 1, 1, 1}, 0.0f, {0.2f, 0.4f, 0.6f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BRVImageData img(3, 3);
        for (auto& px : img.data)
            px = c.canvas;
        BRVColorBrush b = solidBrush(1, 1, c.brush);
        b.pressure = c.pressure;
        img.Render(b, 1, 1);
        expectColor(img.GetPixel(1, 1), c.want);
        // The one-pixel brush was placed on (1, 1), so a neighbour must still hold the canvas
        // colour.
        expectColor(img.GetPixel(0, 0), c.canvas);
    }
}

TEST(BRVImageData, ABrushAtTheCornerChangesOnlyWhatLiesInside) {
    BRVImageData img(8, 8);
    const BRVColorBrush b = solidBrush(5, 5, {1, 1, 1, 1});
    // The point is the brush's centre: 5 wide at 0 reaches from -2 to 2, and columns and rows 0 to
    // 2 lie inside the picture.
    img.Render(b, BRVPoint(0, 0));
    int changed = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (img.GetPixel(x, y).a > 0.0f) {
                ++changed;
                EXPECT_TRUE(x <= 2 && y <= 2) << x << "," << y;
            }
    // Nine changed pixels, none beyond column or row 2, together prove that the whole 3 by 3 block
    // was painted.
    EXPECT_EQ(changed, 9);
}

TEST(BRVImageData, RegionsInsideAreCutAndOutsideAreNull) {
    const BRVImageData img = numbered(64, 64);
    auto region = img.GetImageData(20, 20, 24, 24);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->width, 24u);
    EXPECT_EQ(region->height, 24u);
    expectColor(region->GetPixel(0, 0), img.GetPixel(20, 20));
    expectColor(region->GetPixel(23, 23), img.GetPixel(43, 43));
    // 50 + 24 = 74 runs past 64. A region that does not fit gives null instead of a smaller cut,
    // so callers have to test the pointer.
    EXPECT_EQ(img.GetImageData(50, 50, 24, 24), nullptr);
    EXPECT_EQ(img.GetImageData(-1, 0, 4, 4), nullptr);
    EXPECT_NE(img.GetImageData(40, 40, 24, 24), nullptr); // ends on the last pixel
}

TEST(BRVImageData, RegionCopyRunsByEntryNumberAndKeepsRowsThatRunOut) {
    const BRVImageData img = numbered(4, 4);
    BRVImageData out(2, 2);
    // The source holds 0 to 15 in red, so -1 marks a pixel that the copy did not touch.
    for (auto& px : out.data)
        px = Color(-1.0f);
    // Row 0 starts at entry 3 * 4 + 2 = 14 and takes 14 and 15. Row 1 would start at 18, past the
    // 16 entries, so its pixels keep their -1.
    img.GetImageData(out, 2, 3, 2, 2); // first row ends on the image's last entry, the second runs out
    EXPECT_FLOAT_EQ(out.GetPixel(0, 0).r, 14.0f);
    EXPECT_FLOAT_EQ(out.GetPixel(1, 0).r, 15.0f);
    EXPECT_FLOAT_EQ(out.GetPixel(0, 1).r, -1.0f);
    // Row 0 takes entries 3 and 4, the latter being the first pixel of the next row; row 1 starts
    // at 4 + 3 = 7.
    img.GetImageData(out, 3, 0, 2, 2); // past the right edge: on into the next row
    EXPECT_FLOAT_EQ(out.GetPixel(0, 0).r, 3.0f);
    EXPECT_FLOAT_EQ(out.GetPixel(1, 0).r, 4.0f);
    EXPECT_FLOAT_EQ(out.GetPixel(0, 1).r, 7.0f);
    // Row 0 would start at entry -2 and is left alone, so the 3 checked below is left over from
    // the call before; the order of these calls matters. Row 1 starts at 4 - 2 = 2.
    img.GetImageData(out, -2, 0, 2, 2); // the first row starts before the image
    EXPECT_FLOAT_EQ(out.GetPixel(0, 0).r, 3.0f);
    EXPECT_FLOAT_EQ(out.GetPixel(0, 1).r, 2.0f);
}

TEST(BRVImageData, MaskModesSetTheAlpha) {
    struct Case {
        BRVImageData::MaskMode mode;
        float want;
    };
    const Case cases[] = {{BRVImageData::MaskMode::None, 0.8f},
                          {BRVImageData::MaskMode::Alpha, 0.5f},
                          {BRVImageData::MaskMode::Alpha_Reverse, 0.5f},
                          {BRVImageData::MaskMode::Alpha_Multiply, 0.4f}};
    for (const Case& c : cases) {
        BRVImageData img(2, 1), mask(2, 1);
        img.data = {{0.1f, 0.2f, 0.3f, 0.8f}, {0.1f, 0.2f, 0.3f, 0.8f}};
        // Colour values of 9 would stand out at once if the mask's colour leaked into the result;
        // its alpha alone may count. Multiply gives 0.8 * 0.5 = 0.4.
        mask.data = {{9, 9, 9, 0.5f}, {9, 9, 9, 0.25f}};
        const BRVImageData out = img.Mask(mask, c.mode);
        expectColor(out.GetPixel(0, 0), {0.1f, 0.2f, 0.3f, c.want});
    }
    // At a mask alpha of 0.5 the plain and the reversed mode agree, so 0.25 is needed to tell them
    // apart: reversed gives 1 - 0.25 = 0.75.
    BRVImageData img(1, 1), mask(1, 1);
    img.data = {{0, 0, 0, 0.8f}};
    mask.data = {{0, 0, 0, 0.25f}};
    EXPECT_FLOAT_EQ(img.Mask(mask, BRVImageData::MaskMode::Alpha_Reverse).GetPixel(0, 0).a, 0.75f);
}

TEST(BRVImageData, MasksOfAnotherSizeLeaveTheOutputAndAreLogged) {
    testing_support::Harness h;
    BRVImageData img(2, 2), mask(3, 2), out(2, 2);
    for (auto& px : out.data)
        px = Color(0.25f);
    img.Mask(out, mask, BRVImageData::MaskMode::Alpha);
    // The logged numbers are the two widths, 2 and 3, followed by the two heights.
    EXPECT_TRUE(h.logged("Masks not same size 2 3 2 2"));
    for (const Color& px : out.data)
        expectColor(px, Color(0.25f));
}

TEST(BRVImageData, CopyIntoTheSameSizeOnly) {
    // The picture named other also has six entries, so comparing entry counts would let it
    // through; width and height must both match.
    BRVImageData a = numbered(3, 2), same(3, 2), other(2, 3);
    a.Copy(same);
    a.Copy(other);
    EXPECT_FLOAT_EQ(same.GetPixel(2, 1).r, 5.0f);
    EXPECT_FLOAT_EQ(other.GetPixel(1, 2).r, 0.0f);
    BRVImageData c = a.Copy();
    // Writing to the source after the copy shows that the copy holds its own pixels.
    a.SetPixel(0, 0, Color(7.0f));
    EXPECT_FLOAT_EQ(c.GetPixel(0, 0).r, 0.0f);
}

TEST(BRVImageData, FillsStopBeforeTheFarColumnAndRow) {
    BRVImageData img(16, 16);
    // The near edge 8 - 3 = 5 is painted and the far edge 8 + 3 = 11 is not, so the circle is one
    // pixel short on its right and at its highest row.
    img.FillCircle(8, 8, 3, Color(1.0f));
    int painted = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            painted += img.GetPixel(x, y).a > 0.0f ? 1 : 0;
    EXPECT_EQ(painted, 27); // the 29 lattice points within 3, less (11, 8) and (8, 11)
    EXPECT_EQ(img.GetPixel(11, 8).a, 0.0f);
    EXPECT_EQ(img.GetPixel(8, 11).a, 0.0f);
    EXPECT_EQ(img.GetPixel(5, 8).a, 1.0f);
    EXPECT_EQ(img.GetPixel(8, 5).a, 1.0f);
    BRVImageData r(4, 4);
    r.FillRect(2, 2, 10, 10, Color(1.0f));
    // Starting at -5 with width 6 covers columns -5 to 0, so just column 0 is painted. Clipping
    // must shorten the width too; moving the start to 0 and keeping 6 would also paint (1, 0).
    r.FillRect(-5, 0, 6, 1, Color(0.5f));
    EXPECT_EQ(r.GetPixel(3, 3).a, 1.0f);
    EXPECT_EQ(r.GetPixel(1, 1).a, 0.0f);
    EXPECT_EQ(r.GetPixel(0, 0).a, 0.5f);
    EXPECT_EQ(r.GetPixel(1, 0).a, 0.0f);
}

TEST(BRVImageData, PaintUploadsIntoATextureOfTheSameSizeOnly) {
    testing_support::Harness h;
    BRVImageData img(2, 2);
    img.SetPixel(1, 0, Color(1.0f, 0.0f, 0.0f, 1.0f));
    eng::render::Texture tex(2, 2), small(1, 2);
    // The version goes up by one with an upload, so an unchanged version proves that the texture
    // was left alone.
    const auto v = tex.version(), vs = small.version();
    img.Paint(tex);
    EXPECT_EQ(tex.version(), v + 1);
    EXPECT_EQ(tex.GetPixel32(1, 0), eng::Color32(255, 0, 0, 255));
    img.Paint(small, true);
    EXPECT_EQ(small.version(), vs);
    EXPECT_TRUE(h.logged("BRVImageData - texture size differs"));
}

TEST(BRVImageData, ReadFromATexture) {
    testing_support::Harness h;
    eng::render::Texture tex(3, 2);
    tex.SetPixel32(2, 1, {255, 0, 255, 51});
    const BRVImageData img(&tex);
    EXPECT_EQ(img.width, 3u);
    EXPECT_EQ(img.height, 2u);
    // Bytes become fractions of 255: the alpha of 51 reads as 51 / 255 = 0.2.
    expectColor(img.GetPixel(2, 1), {1, 0, 1, 0.2f});
    // The cast gives the null pointer a type, so that overload resolution picks the constructor
    // taking a texture.
    const BRVImageData none(static_cast<const eng::render::Texture*>(nullptr));
    EXPECT_EQ(none.size, 0u);
    EXPECT_TRUE(h.logged("BRVImageData - no texture to read"));
    eng::render::RenderTexture rt(4, 4);
    const BRVImageData blank(&rt);
    // When the pixels cannot be read, the picture still takes the texture's size, 4 * 4 = 16
    // entries, and stays clear.
    EXPECT_EQ(blank.size, 16u);
    expectColor(blank.GetPixel(0, 0), Color(0.0f));
    EXPECT_TRUE(h.logged("BRVImageData - could not read the pixels of"));
}
