// Brushes: stamps along strokes with spacing and the leftover carried between strokes, the colour and
// alpha brushes' values, the push and smear brushes' stamps, and the brush set.
#include "render/BRVBrush.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "eng/random.hpp"
#include "render/BRVBrushSet.hpp"
#include "support/harness.hpp"

namespace {

using eng::Color;

// A brush that keeps where it was asked to stamp.
struct RecordingBrush : BRVBrush {
    // In call order. Draw ignores the image, so a stamp may lie outside the canvas, as (100, 0)
    // does in a stroke case below.
    std::vector<std::pair<int, int>> stamps;
    void Draw(BRVImageData&, int x, int y) override { stamps.emplace_back(x, y); }
};

// Compares channel by channel, so a failure names the channel that differs.
void expectColor(const Color& got, const Color& want, float tol = 1e-5f) {
    EXPECT_NEAR(got.r, want.r, tol);
    EXPECT_NEAR(got.g, want.g, tol);
    EXPECT_NEAR(got.b, want.b, tol);
    EXPECT_NEAR(got.a, want.a, tol);
}

BRVImageData filled(int w, int h, const Color& c) {
    BRVImageData img(w, h);
    for (auto& px : img.data)
        px = c;
    return img;
}

} // namespace

// The index runs row by row: 3 * 5 + 4 = 19. (5, 0) would compute to 5, the first pixel of the
// next row, so each coordinate needs its own range check.
TEST(BRVBrush, SizesAndHalvesRoundTowardZero) {
    const BRVBrush b(5, 4);
    EXPECT_EQ(b.size, 20);
    EXPECT_EQ(b.halfWidth, 2);
    EXPECT_EQ(b.halfHeight, 2);
    EXPECT_EQ(b.IndexWithXY(4, 3), 19);
    EXPECT_EQ(b.IndexWithXY(5, 0), -1);
    EXPECT_EQ(b.IndexWithXY(0, -1), -1);
}

TEST(BRVBrush, AStrokeStampsSpacingApartAndCarriesTheLeftover) {
    BRVImageData img(32, 4);
    RecordingBrush b;
    b.spacing = 1.5f;
    // Six steps of 1.5 reach 9, leaving 1 of the 10 units. Half to even explains the uneven gaps:
    // 1.5 gives 2, 4.5 gives 4 and 7.5 gives 8.
    b.Stroke(img, 0.0f, 0.0f, 10.0f, 0.0f);
    // 1.5, 3, 4.5, 6, 7.5, 9 rounded half to even.
    const std::vector<std::pair<int, int>> first{{2, 0}, {3, 0}, {4, 0}, {6, 0}, {8, 0}, {9, 0}};
    EXPECT_EQ(b.stamps, first);
    EXPECT_FLOAT_EQ(b.strokeLeftoverDistance, 1.0f);
    EXPECT_FLOAT_EQ(b.currentX, 10.0f);
    b.stamps.clear();
    // 1.5 - 1.0 = 0.5, so the stamps fall at 10.5, 12 and 13.5, rounded to 10, 12 and 14. From
    // 13.5 to 14 a leftover of 0.5 remains. Dropping the leftover would start at 11.5 and change
    // the spacing at every joint.
    b.Stroke(img, 14, 0); // from the pen: the first stamp 0.5 after the start, then 1.5 apart
    const std::vector<std::pair<int, int>> second{{10, 0}, {12, 0}, {14, 0}};
    EXPECT_EQ(b.stamps, second);
    EXPECT_NEAR(b.strokeLeftoverDistance, 0.5f, 1e-5f);
}

TEST(BRVBrush, StrokeCases) {
    struct Case {
        const char* name;
        float spacing, maxDistance;
        glm::vec2 start, end;
        std::vector<std::pair<int, int>> want;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The first stamp lies one spacing past the start, never on it, which is why a stroke of no
    // length leaves none. The jump of 100 exceeds the limit of 40 and gives one stamp at its end
    // instead of 66 along the way.
    const std::vector<Case> cases{
        {"spacing 1 along y", 1.0f, inf, {3, 0}, {3, 3}, {{3, 1}, {3, 2}, {3, 3}}},
        {"a jump past the longest stroke is one step to its end", 1.5f, 40.0f, {0, 0}, {100, 0}, {{100, 0}}},
        {"no length, no stamp", 1.0f, inf, {2, 2}, {2, 2}, {}},
        {"shorter than the spacing", 2.0f, inf, {0, 0}, {1, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BRVImageData img(8, 8);
        RecordingBrush b;
        b.spacing = c.spacing;
        b.maxStrokeDistance = c.maxDistance;
        b.MoveTo(c.start.x, c.start.y);
        b.Stroke(img, c.end.x, c.end.y);
        EXPECT_EQ(b.stamps, c.want);
        // The pen arrives at the end even when nothing was stamped; otherwise the next stroke
        // would start from a stale point.
        EXPECT_EQ(b.currentX, c.end.x);
        EXPECT_EQ(b.currentY, c.end.y);
    }
}

TEST(BRVBrush, AStrokeWithoutAFiniteLengthStampsNothing) {
    testing_support::Harness h;
    BRVImageData img(8, 8);
    RecordingBrush b;
    // Stepping along an infinite length would never end, so the stroke has to be refused before
    // the first stamp.
    b.Stroke(img, 0.0f, 0.0f, std::numeric_limits<float>::infinity(), 0.0f);
    EXPECT_TRUE(b.stamps.empty());
    EXPECT_TRUE(h.logged("BRVBrush - stroke without a finite length skipped"));
    // Also shows that the refused stroke left no infinite leftover behind, which would keep this
    // one from stamping properly.
    b.Stroke(img, 0.0f, 0.0f, 2.0f, 0.0f);
    EXPECT_EQ(b.stamps.size(), 2u); // the pen works on afterwards
}

TEST(BRVColorBrush, ValuesInsideAndTheOutsideColour) {
    BRVImageData img(2, 2);
    img.SetPixel(1, 1, Color(1, 0, 0, 1));
    const BRVColorBrush b(img);
    expectColor(b.GetValue(1, 1), {1, 0, 0, 1});
    expectColor(b.GetValue(2, 0), BRVImageData::kOutsideColor);
    // A brush without pixels has no inside, so even (0, 0) gives the outside colour.
    const BRVColorBrush empty;
    expectColor(empty.GetValue(0, 0), BRVImageData::kOutsideColor);
}

TEST(BRVColorBrush, AColourArrayOfAnotherSizeIsRefused) {
    testing_support::Harness h;
    BRVColorBrush b(filled(2, 2, Color(1.0f)));
    // A 2 x 2 brush needs 4 colours. The log gives the offered count first, then the expected one,
    // and the old data stays whole, not partly overwritten.
    b.SetColorArray(std::vector<Color>(3, Color(0.0f)));
    EXPECT_TRUE(h.logged("Color array sizes different 3 4"));
    expectColor(b.data[0], Color(1.0f));
    b.SetColorArray(std::vector<Color>(4, Color(0.5f)));
    expectColor(b.data[3], Color(0.5f));
}

TEST(BRVColorBrush, FromATextureAndDrawnIntoAnImage) {
    testing_support::Harness h;
    eng::render::Texture tex(3, 3);
    tex.SetPixel32(1, 1, {0, 255, 0, 255});
    BRVColorBrush b(&tex);
    EXPECT_EQ(b.width, 3);
    BRVImageData img = filled(5, 5, {0, 0, 1, 1});
    // The 3 x 3 brush has halves of 1, so it covers (1, 1) to (3, 3) and its green centre lands on
    // (2, 2).
    b.Draw(img, 2, 2);
    expectColor(img.GetPixel(2, 2), {0, 1, 0, 1});
    expectColor(img.GetPixel(1, 1), {0, 0, 1, 1}); // a clear corner of the brush
}

TEST(BRVBasicBrush, HoldsAlphaAndInfinityOutside) {
    testing_support::Harness h;
    eng::render::Texture tex(2, 1);
    tex.SetPixel32(1, 0, {10, 20, 30, 51});
    const BRVBasicBrush b(&tex);
    // Alpha 51 of 255 is 0.2; the colour channels play no part.
    EXPECT_FLOAT_EQ(b.GetValue(1, 0), 0.2f);
    EXPECT_FLOAT_EQ(b.GetValue(0, 0), 0.0f);
    // Infinity cannot be mistaken for a real alpha, whereas 0 is a valid value inside the brush.
    EXPECT_TRUE(std::isinf(b.GetValue(2, 0)));
    BRVImageData img = filled(2, 2, Color(0.5f));
    // Drawing needs a brush that is not const, hence the copy.
    BRVBasicBrush copy = b;
    copy.Draw(img, 0, 0); // the basic brush draws nothing
    expectColor(img.GetPixel(1, 0), Color(0.5f));
}

TEST(BRVPushBrush, AStampMarksItsCentreRedOverTheCanvas) {
    BRVImageData canvas = filled(32, 32, {0, 0, 1, 1});
    BRVPushBrush b(16, 16, &canvas);
    b.Draw(canvas, 16, 16);
    // Red at 0.7 over blue leaves 0.3 of the blue.
    expectColor(canvas.GetPixel(16, 16), {0.7f, 0.0f, 0.3f, 1.0f}, 1e-4f);
    // The ring of radius 4 (16 / 2 / 2) marks (13, 16) but not (11, 16).
    EXPECT_NEAR(canvas.GetPixel(13, 16).r, 0.7f, 1e-4f);
    // (13, 16) is 3 from the centre and so within the radius of 4; (11, 16) is 5 away.
    expectColor(canvas.GetPixel(11, 16), {0, 0, 1, 1}, 1e-4f);
}

// Angles are in degrees from the x axis: the stroke from y = 4 to y = 8 gives 90, then the one
// from x = 16 back to x = 12 gives 180.
TEST(BRVPushBrush, AStrokeTurnsItToTheStrokeDirection) {
    BRVImageData canvas = filled(32, 32, {0, 0, 1, 1});
    BRVPushBrush b(16, 16, &canvas);
    b.MoveTo(16.0f, 4.0f);
    b.Stroke(canvas, 16, 8);
    EXPECT_FLOAT_EQ(b.strokeAngle, 90.0f);
    b.Stroke(canvas, 12, 8);
    EXPECT_FLOAT_EQ(b.strokeAngle, 180.0f);
}

TEST(BRVPushBrush, RingsPushThePictureTowardsTheStroke) {
    // A canvas white on the left half and black on the right: stamping on the seam moves colour along
    // each ring, so some ring pixels end between the two.
    BRVImageData canvas(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            canvas.SetPixel(x, y, x < 16 ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
    BRVPushBrush b(16, 16, &canvas);
    // No stroke is made here, so the direction is set by hand before the stamp is built.
    b.strokeAngle = 90.0f;
    b.Stamp(16, 16);
    // A ring pixel moved 75 % of the way in byte channels: white to black gives 63, black to white 191.
    int between = 0;
    // Reads the brush's own data, so blending onto the canvas does not enter. 255 * 0.25 = 63.75
    // and 255 * 0.75 = 191.25 are both cut to whole bytes. The filter leaves out clear pixels and
    // those that kept pure black or white.
    for (const Color& c : b.data)
        if (c.a == 1.0f && c.g > 0.05f && c.g < 0.95f) {
            ++between;
            const int g = eng::render::toColor32(c).g;
            EXPECT_TRUE(g == 63 || g == 191) << g;
        }
    // Without this the loop would pass even if no pixel had been moved.
    EXPECT_GE(between, 4);
}

TEST(BRVSmearBrush, EachStampLaysDownWhatLayUnderThePreviousOne) {
    BRVImageData canvas = filled(32, 32, {0, 0, 1, 1});
    canvas.FillRect(4, 4, 6, 6, {1, 0, 0, 1});
    const BRVImageData mask = filled(4, 4, {1, 1, 1, 1});
    BRVSmearBrush b(mask, &canvas);
    // The 4 x 4 stamp at (7, 7) covers 5 to 8 on both axes, wholly inside the red square, which
    // covers 4 to 9.
    b.Draw(canvas, 7, 7); // the first stamp is clear: nothing changes, then it takes up the red
    expectColor(canvas.GetPixel(20, 20), {0, 0, 1, 1});
    expectColor(b.GetValue(2, 2), {1, 0, 0, 1});
    // Covers 18 to 21, so (19, 19) turns red and (22, 22) stays blue. Drawing comes before taking
    // up the new patch; in the other order the stamp would lay the blue back on itself.
    b.Draw(canvas, 20, 20);
    expectColor(canvas.GetPixel(20, 20), {1, 0, 0, 1});
    expectColor(canvas.GetPixel(19, 19), {1, 0, 0, 1});
    expectColor(canvas.GetPixel(22, 22), {0, 0, 1, 1}); // outside the 4 x 4 stamp
}

TEST(BRVSmearBrush, TheMaskShapesTheStamp) {
    BRVImageData canvas = filled(16, 16, {1, 0, 0, 1});
    BRVImageData mask(2, 1);
    // Only alpha differs: over an opaque red canvas the stamp's alpha becomes the mask's, 0 and
    // 0.5.
    mask.data = {{1, 1, 1, 0.0f}, {1, 1, 1, 0.5f}};
    BRVSmearBrush b(mask, &canvas);
    b.Stamp(8, 8);
    EXPECT_FLOAT_EQ(b.data[0].a, 0.0f);
    EXPECT_FLOAT_EQ(b.data[1].a, 0.5f);
}

TEST(BRVBrushSet, BrushesFromTexturesAndAtRandom) {
    testing_support::Harness h;
    BRVBrushSet one;
    one.brushTextures.push_back(std::make_shared<eng::render::Texture>(2, 2));
    one.Setup();
    ASSERT_EQ(one.Count(), 1);
    EXPECT_TRUE(one.brushTextures.empty());
    // The textures were used up by the first call; a second one must neither add brushes nor drop
    // the one already made.
    one.Setup();
    EXPECT_EQ(one.Count(), 1); // once per set
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(one.RandomBrush(), one.brushes[0].get());

    BRVBrushSet four;
    for (int i = 0; i < 4; ++i)
        four.brushTextures.push_back(std::make_shared<eng::render::Texture>(i + 1, 1));
    four.Setup();
    ASSERT_EQ(four.Count(), 4);
    EXPECT_EQ(four.brushes[3]->width, 4); // in the textures' order
    std::set<const BRVColorBrush*> seen;
    // With even odds, the chance that 200 draws miss a given brush is 0.75 to the power 200,
    // practically nil.
    for (int i = 0; i < 200; ++i)
        seen.insert(four.RandomBrush());
    EXPECT_EQ(seen.size(), 4u);
}

// A null texture is logged and skipped, so the set ends up empty after Setup. RandomBrush then
// returns null, which callers have to check for.
TEST(BRVBrushSet, AnEmptySetGivesNoBrush) {
    testing_support::Harness h;
    BRVBrushSet none;
    none.brushTextures.push_back(nullptr);
    none.Setup();
    EXPECT_EQ(none.Count(), 0);
    EXPECT_TRUE(h.logged("BRVBrushSet - a brush texture is missing, skipped"));
    EXPECT_EQ(none.RandomBrush(), nullptr);
    EXPECT_TRUE(h.logged("BRVBrushSet - no brushes to choose from"));
}
