/*
 * Pins down the results of small helpers for colours, random draws, collections, text tags,
 * currency symbols and date ranges, mostly by comparing return values with literals worked out
 * beforehand. Cases that draw random numbers or look for a log line first create a Harness, which
 * provides the seeded source and the captured log. The random cases check bounds and repeatability
 * rather than particular draws. Bad input is covered too: the helpers answer it with a fallback
 * value, and in several cases a log line.
 */
#include "framework/BRVColor.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/BRVCollection.hpp"
#include "framework/BRVMoneyUtil.hpp"
#include "framework/BRVRandom.hpp"
#include "framework/BRVText.hpp"
#include "framework/DateTimeRange.hpp"
#include "support/harness.hpp"

namespace {

// Compares within 1e-6 per channel, because values such as 133/255 have no exact float form.
void expectColor(const glm::vec4& c, glm::vec4 e) {
    EXPECT_NEAR(c.r, e.r, 1e-6f);
    EXPECT_NEAR(c.g, e.g, 1e-6f);
    EXPECT_NEAR(c.b, e.b, 1e-6f);
    EXPECT_NEAR(c.a, e.a, 1e-6f);
}

// A C++ remainder keeps the sign of the dividend. So -4 leaves 0 and gives the same red as 4,
// while -1 stays negative and gets magenta instead of the cyan that 7 gives.
TEST(BRVColor, ColorWithIndexByRemainderSign) {
    expectColor(BRVColor::ColorWithIndex(4), {1, 0, 0, 1});
    expectColor(BRVColor::ColorWithIndex(7), {0, 1, 1, 1});
    expectColor(BRVColor::ColorWithIndex(-4), {1, 0, 0, 1});
    expectColor(BRVColor::ColorWithIndex(-1), {1, 0, 1, 1});
    expectColor(BRVColor::ColorWithIndex(2), {1, 0.92156863f, 0.015686275f, 1});
}

// Each channel takes two upper-case digits with a leading zero where needed: 1, 2, 171 become 01,
// 02, AB. The flag decides only whether alpha is appended.
TEST(BRVColor, ToHexWithAndWithoutAlpha) {
    EXPECT_EQ(BRVColor::ToHex({255, 128, 0, 255}, false), "FF8000");
    EXPECT_EQ(BRVColor::ToHex({255, 128, 0, 255}, true), "FF8000FF");
    EXPECT_EQ(BRVColor::ToHex({1, 2, 171, 0}, true), "0102AB00");
}

// Green in the second case shows that t runs past 1: 0 + 0.5 * 2 = 1, where a t held to 1 would
// give 0.5. In the third, 0.5 + 0.5 * -2 = -0.5 is then clamped to 0.
TEST(BRVColor, LerpClampsChannelsButNotT) {
    expectColor(BRVColor::Lerp({0, 0, 0, 0}, {1, 1, 1, 1}, 0.25f), {0.25f, 0.25f, 0.25f, 0.25f});
    expectColor(BRVColor::Lerp({0, 0, 0, 0}, {1, 0.5f, 1, 1}, 2.0f), {1, 1, 1, 1});
    expectColor(BRVColor::Lerp({0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 1, 1}, -2.0f), {0, 0, 0, 0});
}

// A missing channel is nullopt, not zero, so the alpha of 0.0f is applied while red and blue keep
// their old values.
TEST(BRVColor, SetReplacesOnlyGivenChannels) {
    expectColor(BRVColor::Set({0.1f, 0.2f, 0.3f, 0.4f}, std::nullopt, 0.9f, std::nullopt, 0.0f),
                {0.1f, 0.9f, 0.3f, 0.0f});
}

// The byte is kept as an int so that a failure message prints it as a number; a std::uint8_t would
// be streamed as a character.
struct ByteFloat {
    int byte;
    float value;
};
TEST(BRVColor, ByteAndFloatFormsBothWays) {
    const ByteFloat table[] = {
        {0, 0.0f}, {1, 1.0f / 255.0f}, {128, 128.0f / 255.0f}, {254, 254.0f / 255.0f}, {255, 1.0f}};
    for (const auto& row : table) {
        const auto b = static_cast<std::uint8_t>(row.byte);
        const glm::vec4 f = BRVColor::ToColor({b, b, b, b});
        EXPECT_FLOAT_EQ(f.r, row.value) << row.byte;
        EXPECT_EQ(BRVColor::ToColor32(f).g, b) << row.byte;
    }
    // Out-of-range channels are clamped, so 2.0 gives 255 and -1.0 gives 0. The conversion rounds:
    // 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(BRVColor::ToColor32({2.0f, -1.0f, 0.5f, 1.0f}), BRVColor32(255, 0, 128, 255));
    expectColor(BRVColor::RGB(255, 133, 34), {1.0f, 133.0f / 255.0f, 34.0f / 255.0f, 1.0f});
    // The float form also takes channels on the 0 to 255 scale, alpha included: 127.5 / 255 = 0.5.
    expectColor(BRVColor::RGB(255.0f, 0.0f, 0.0f, 127.5f), {1.0f, 0.0f, 0.0f, 0.5f});
}

// Hue is in degrees and 360 is not folded back to 0: it gives magenta where 0 gives red. With
// saturation 0 the hue has no effect, so 77 gives plain grey.
TEST(BRVColor, ColorFromHSVSectors) {
    expectColor(BRVColor::ColorFromHSV(0, 1, 1, 1), {1, 0, 0, 1});
    expectColor(BRVColor::ColorFromHSV(120, 1, 1, 1), {0, 1, 0, 1});
    expectColor(BRVColor::ColorFromHSV(240, 1, 1, 0.5f), {0, 0, 1, 0.5f});
    expectColor(BRVColor::ColorFromHSV(360, 1, 1, 1), {1, 0, 1, 1});
    expectColor(BRVColor::ColorFromHSV(77, 0, 0.4f, 1), {0.4f, 0.4f, 0.4f, 1});
}

// Grey has no hue, which is reported as -1, so check for that before using h as an angle. In the
// last case red is the largest channel and the raw hue is 60 * (0 - 0.5) / 1 = -30, which is
// brought into range as 330.
TEST(BRVColor, ColorToHSVAndBack) {
    float h, s, v;
    BRVColor::ColorToHSV({0.5f, 0.5f, 0.5f, 1}, h, s, v);
    EXPECT_FLOAT_EQ(h, -1.0f);
    EXPECT_FLOAT_EQ(s, 0.0f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    const glm::vec4 c{0.2f, 0.6f, 0.9f, 1.0f};
    BRVColor::ColorToHSV(c, h, s, v);
    expectColor(BRVColor::ColorFromHSV(h, s, v, 1.0f), c);
    BRVColor::ColorToHSV({1, 0, 0.5f, 1}, h, s, v);
    EXPECT_NEAR(h, 330.0f, 1e-3f);
}

TEST(BRVColor, Color32ArraysAndLerp) {
    testing_support::Harness h;
    // Nine values make two colours; the ninth is dropped and the length is logged.
    auto arr = BRVColor::Color32Array({1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(arr.size(), 2u);
    EXPECT_EQ(arr[1], BRVColor32(5, 6, 7, 8));
    EXPECT_TRUE(h.logged("not a multiple of 4"));
    // The lists differ in length on purpose: the result is as long as the shorter one.
    std::vector<BRVColor32> a{{0, 0, 0, 0}, {100, 100, 100, 100}}, b{{200, 100, 50, 255}};
    auto l = BRVColor::Color32ArrayLerp(a, b, 0.5f);
    ASSERT_EQ(l.size(), 1u);
    // Alpha is 255 * 0.5 = 127.5, cut to 127 here, whereas ToColor32 rounds the same value to 128.
    EXPECT_EQ(l[0], BRVColor32(100, 50, 25, 127));
    // The array form holds t to 1, so 3.0 gives exactly `b`, unlike Lerp on single colours.
    auto clamped = BRVColor::Color32ArrayLerp(a, b, 3.0f);
    EXPECT_EQ(clamped[0], b[0]);
    // The overload that fills a caller's vector writes just the shared length, so the second
    // element keeps its nines.
    std::vector<BRVColor32> into(2, BRVColor32(9, 9, 9, 9));
    BRVColor::Color32ArrayLerp(a, b, 0.0f, into);
    EXPECT_EQ(into[0], a[0]);
    EXPECT_EQ(into[1], BRVColor32(9, 9, 9, 9));
}

// The second colour is laid over the first by its alpha: opaque red hides the blue, and red with
// alpha 0 leaves it untouched. With both alphas 0 the result is fully transparent.
TEST(BRVColor, BlendByAlphas) {
    EXPECT_EQ(BRVColor::Blend({0, 0, 255, 255}, {255, 0, 0, 255}), BRVColor32(255, 0, 0, 255));
    EXPECT_EQ(BRVColor::Blend({0, 0, 255, 255}, {255, 0, 0, 0}), BRVColor32(0, 0, 255, 255));
    EXPECT_EQ(BRVColor::Blend({0, 0, 0, 0}, {0, 0, 0, 0}).a, 0);
}

// Values may be int or double on the 0 to 255 scale: 51.0 / 255 = 0.2.
TEST(BRVColor, RGBDictionaryMissingKeyIsLoggedAsZero) {
    testing_support::Harness h;
    auto c = BRVColor::ColorWithRGBDictionary({{"r", std::any(255)}, {"g", std::any(51.0)}});
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_TRUE(h.logged("no 'b'"));
}

TEST(BRVRandom, RangesAndChancesOnTheSeededSource) {
    testing_support::Harness h;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(BRVRandom::RandomIndex(1, 0), 0);
        // The third argument is an index that must not be drawn.
        const int k = BRVRandom::RandomIndex(5, 0, 2);
        EXPECT_NE(k, 2);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 5);
        const float s = BRVRandom::Spread(10.0f, 2.0f);
        EXPECT_GE(s, 8.0f);
        EXPECT_LE(s, 12.0f);
        const glm::vec3 v = BRVRandom::Vector3(1, 2, 0);
        EXPECT_LE(std::fabs(v.y), 2.0f);
        EXPECT_EQ(v.z, 0.0f);
    }
    EXPECT_TRUE(BRVRandom::ProbabilityChance(1.0f));
    EXPECT_FALSE(BRVRandom::ProbabilityChance(-0.1f));
    EXPECT_TRUE(BRVRandom::PercentChance(100.0f));
}

// When the sole index is also the excluded one, it is returned anyway. An empty range gives -1, or
// the excluded index if one was passed, so a result of 3 from zero items is not a usable index.
// Excluding 5 from a range of one changes nothing.
TEST(BRVRandom, ExclusionWithNothingLeftReturnsTheExcludedIndex) {
    testing_support::Harness h;
    EXPECT_EQ(BRVRandom::RandomIndex(1, 0, 0), 0);
    EXPECT_EQ(BRVRandom::RandomIndex(0, 0), -1);
    EXPECT_EQ(BRVRandom::RandomIndex(0, 0, 3), 3);
    EXPECT_EQ(BRVRandom::RandomIndex(1, 0, 5), 0);
}

TEST(BRVRandom, SameSeedSameDraws) {
    std::vector<int> first, second;
    for (auto* out : {&first, &second}) {
        eng::EngineConfig cfg;
        cfg.seed = 42;
        // Each pass builds its own harness from seed 42, so the draws start from the same state
        // both times.
        testing_support::Harness h(cfg);
        for (int i = 0; i < 20; ++i)
            out->push_back(BRVRandom::RandomIndex(100));
        out->push_back(static_cast<int>(BRVRandom::CreateString(8).size()));
        eng::shutdown();
    }
    EXPECT_EQ(first, second);
}

TEST(BRVRandom, CreateStringUsesItsAlphabet) {
    testing_support::Harness h;
    const std::string s = BRVRandom::CreateString(200);
    ASSERT_EQ(s.size(), 200u);
    for (char c : s) {
        EXPECT_NE(c, 'I');
        EXPECT_NE(c, 'l');
        EXPECT_NE(std::string("ABCDEFGHJKLMNOPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz0123456789!@$?_-").find(c),
                  std::string::npos);
    }
}

// The flat list is read as key, value, key, value. A key without a value, or a value of the wrong
// type such as 2.5 for int, ends the build and keeps the pairs already taken, so "c" is never
// reached. On a duplicate key the first value wins.
TEST(BRVCollection, DictionaryStopsAtTheFirstBadPair) {
    auto d = BRVCollection::Dictionary<std::string, int>({std::string("a"), 1, std::string("b")});
    EXPECT_EQ(d.size(), 1u);
    EXPECT_EQ(d["a"], 1);
    auto e = BRVCollection::Dictionary<std::string, int>(
        {std::string("a"), 1, std::string("b"), 2.5, std::string("c"), 3});
    EXPECT_EQ(e.size(), 1u);
    auto dup = BRVCollection::Dictionary<std::string, int>({std::string("a"), 1, std::string("a"), 2});
    EXPECT_EQ(dup["a"], 1);
}

TEST(BRVCollection, RandomOfEmptyIsDefault) {
    testing_support::Harness h;
    EXPECT_EQ(BRVCollection::Random(std::vector<int>{}), 0);
    EXPECT_EQ(BRVCollection::Random(std::vector<glm::vec2>{}), glm::vec2(0));
    EXPECT_EQ(BRVCollection::Random(std::vector<int>{7}), 7);
    // The entry whose key is an int does not fit the string key type and is left out.
    auto t = BRVCollection::HashtableToDictionary<std::string, int>({{std::string("x"), 1}, {1, 2}});
    EXPECT_EQ(t.size(), 1u);
}

TEST(BRVText, WrapsTags) {
    EXPECT_EQ(BRV::Text::WrapTextInHTMLTag("x", "color", "red"), "<color=red>x</color>");
    EXPECT_EQ(BRV::Text::WrapTextInHTMLTag("x", "color", ""), "<color>x</color>");
    // Tag::None returns the text bare and ignores the attribute value.
    EXPECT_EQ(BRV::Text::WrapTextInHTMLTag("x", BRV::Text::Tag::None, "anything"), "x");
    EXPECT_EQ(BRV::Text::WrapTextInHTMLTag("x", BRV::Text::Tag::Bold), "<b>x</b>");
    EXPECT_EQ(BRV::Text::WrapTextInHTMLTag("x", BRV::Text::Tag::Color, "#fff"), "<color=#fff>x</color>");
    EXPECT_EQ(BRV::Text::TagToString(BRV::Text::Tag::Italic), "i");
    // 9 lies outside the named tags and gives an empty name instead of failing.
    EXPECT_EQ(BRV::Text::TagToString(static_cast<BRV::Text::Tag>(9)), "");
    EXPECT_EQ(BRV::Text::TagToDelimiters(BRV::Text::Tag::Underline)[1], "</u>");
}

TEST(BRVMoneyUtil, SymbolsByCode) {
    EXPECT_EQ(BRV::Money::Util::Currencies().size(), 103u);
    EXPECT_EQ(BRV::Money::Util::GetCurrencySymbol("USD"), "$");
    EXPECT_EQ(BRV::Money::Util::GetCurrencySymbol("EUR"), "€");
    EXPECT_EQ(BRV::Money::Util::GetCurrencySymbol("DKK"), "kr.");
    EXPECT_EQ(BRV::Money::Util::GetCurrencySymbol("XOF"), "XOF");
    // An unknown code comes back unchanged, so the caller still has something to display.
    EXPECT_EQ(BRV::Money::Util::GetCurrencySymbol("ZZZ"), "ZZZ");
    // The right-to-left mark U+200F takes three bytes in UTF-8, hence the comparison of the last
    // three bytes of the symbol.
    EXPECT_EQ(BRV::Money::Util::GetCurrencySymbol("SAR").substr(
                  BRV::Money::Util::GetCurrencySymbol("SAR").size() - 3),
              "\u200F");
}

// 1700000000 is 14 November 2023, 22:13:20 UTC, and 26 hours later is the 16th at 00:13:20. The
// text keeps whole seconds, which is why the start is a whole second and reads back equal.
TEST(DateTimeRange, TextFormReadsBack) {
    testing_support::Harness h;
    const auto start = std::chrono::system_clock::from_time_t(1700000000);
    const auto end = start + std::chrono::hours(26);
    DateTimeRange r(start, end);
    EXPECT_EQ(r.ToString(), "11/14/2023 22:13:20|11/16/2023 00:13:20");
    DateTimeRange back(r.ToString());
    EXPECT_EQ(back.start, start);
    EXPECT_EQ(back.end, end);
    DateTimeRange bad("no bar here");
    EXPECT_TRUE(h.logged("DateTimeRange: no '|'"));
    // This text has the bar but no valid dates, so it passes the first check and is reported by a
    // different log line.
    DateTimeRange junk("13/45/2023 99:00:00|x");
    EXPECT_TRUE(h.logged("not a date-time range"));
}

} // namespace
