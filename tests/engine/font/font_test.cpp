// The system font: metrics, glyph bitmaps, measuring and UTF-8 decoding.
#include <gtest/gtest.h>

#include "eng/font.hpp"

namespace {

// Base of the tests that need a real font. When SetUp skips, GoogleTest leaves out the test body
// but still calls TearDown.
class FontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (eng::font::systemFontPath().empty()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    }
    // Drops the fonts after each test, so none relies on a cache filled by another.
    void TearDown() override { eng::font::shutdown(); }
};

TEST_F(FontTest, SameSizeGivesTheSameCachedFont) {
    auto a = eng::font::get(24);
    auto b = eng::font::get(24);
    // The second argument is part of what identifies a font: the same size with true must give a
    // different handle.
    auto c = eng::font::get(24, true);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == c);
    EXPECT_EQ(eng::font::pixelSize(a), 24);
}

TEST_F(FontTest, MetricsFollowTheSize) {
    auto small = eng::font::get(12), big = eng::font::get(48);
    EXPECT_GT(eng::font::ascent(big), eng::font::ascent(small));
    // Descent is negative, below the baseline, so ascent minus descent is the full extent that a
    // line has to hold.
    EXPECT_LT(eng::font::descent(big), 0);
    EXPECT_GE(eng::font::lineHeight(big), eng::font::ascent(big) - eng::font::descent(big));
    // 48 is four times 12, but rounding in the small height is multiplied by four as well, which
    // the tolerance of 6 allows for.
    EXPECT_NEAR(eng::font::lineHeight(big), 4 * eng::font::lineHeight(small), 6);
}

TEST_F(FontTest, GlyphBitmapIsCroppedToItsInk) {
    auto f = eng::font::get(40);
    const auto& g = eng::font::glyph(f, U'H');
    ASSERT_GT(g.width, 0);
    ASSERT_GT(g.height, 0);
    // One alpha value per pixel, with no padding at the end of a row.
    EXPECT_EQ(g.alpha.size(), static_cast<std::size_t>(g.width * g.height));
    // An H stands on the baseline and reaches its cap height: the bitmap spans maxY - minY.
    EXPECT_NEAR(g.bearingY, g.maxY, 1);
    EXPECT_NEAR(g.height, g.maxY - g.minY, 2);
    EXPECT_NEAR(g.bearingX, g.minX, 1);
    // Ink on its left column (the stem), none missing from its top row.
    int top = 0;
    // The first width values are the top row; a sum of zero would mean that an empty row was left
    // above the ink.
    for (int x = 0; x < g.width; ++x)
        top += g.alpha[x];
    EXPECT_GT(top, 0);
    // The advance includes the gaps beside the letter, so for an H it exceeds the ink width.
    EXPECT_GT(g.advance, g.width);
}

// A glyph without ink still moves the pen on, so callers must expect an empty bitmap next to a
// positive advance.
TEST_F(FontTest, SpaceHasAdvanceButNoBitmap) {
    auto f = eng::font::get(20);
    const auto& g = eng::font::glyph(f, U' ');
    EXPECT_GT(g.advance, 0);
    EXPECT_EQ(g.width, 0);
    EXPECT_TRUE(g.alpha.empty());
}

// Compares addresses, not contents: a second request must return the very same stored glyph.
TEST_F(FontTest, GlyphsAreCached) {
    auto f = eng::font::get(20);
    const auto* first = &eng::font::glyph(f, U'a');
    EXPECT_EQ(first, &eng::font::glyph(f, U'a'));
}

TEST_F(FontTest, MeasureSumsAdvancesAndKerning) {
    auto f = eng::font::get(30);
    EXPECT_EQ(eng::font::measure(f, ""), 0);
    const int a = eng::font::glyph(f, U'A').advance, v = eng::font::glyph(f, U'V').advance;
    EXPECT_EQ(eng::font::measure(f, "AV"), a + v + eng::font::kerning(f, U'A', U'V'));
    // Zero is accepted, so a font without kerning for this pair passes too.
    EXPECT_LE(eng::font::kerning(f, U'A', U'V'), 0);
    EXPECT_GT(eng::font::measure(f, "Score 100"), eng::font::measure(f, "Score"));
}

// A default handle must give zeros all through, even from glyph(), which still has to return
// something to read.
TEST_F(FontTest, AbsentHandleAnswersZeros) {
    eng::font::Font none;
    EXPECT_EQ(eng::font::lineHeight(none), 0);
    EXPECT_EQ(eng::font::measure(none, "abc"), 0);
    EXPECT_EQ(eng::font::glyph(none, U'a').advance, 0);
}

// The old handle must read zeros once its font is gone, while a new get() after the shutdown loads
// a working font again.
TEST_F(FontTest, HandlesReadAbsentAfterShutdown) {
    auto f = eng::font::get(16);
    ASSERT_TRUE(f);
    eng::font::shutdown();
    EXPECT_EQ(eng::font::ascent(f), 0);
    auto again = eng::font::get(16);
    EXPECT_GT(eng::font::ascent(again), 0);
}

// Bytes in, code points out: each element of expected is one whole character or one U+FFFD.
struct Utf8Case {
    const char* text;
    std::u32string expected;
};

// A plain TEST, as decoding needs no font file. An overlong or surrogate sequence gives one U+FFFD
// per byte: C0 AF would decode to 2F and ED A0 80 to D800, and neither is accepted. In new cases,
// mind that a \x escape swallows any hex digits that follow it.
TEST(FontUtf8, DecodesAndReplacesInvalidBytes) {
    const Utf8Case cases[] = {
        {"abc", U"abc"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xC3", U"\uFFFD"},                     // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(eng::font::decodeUtf8(c.text), c.expected) << c.text;
}

} // namespace
