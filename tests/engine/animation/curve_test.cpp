// Curves and gradients against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eng/animation.hpp"

using namespace eng;

TEST(AnimationCurve, HermiteSegmentsMatchHandComputedValues) {
    // Keys (0, 0, out 0) and (2, 4, in 0): s = t/2, value = 4 * (3s^2 - 2s^3).
    AnimationCurve flat({Keyframe{0, 0, 0, 0}, Keyframe{2, 4, 0, 0}});
    // With slopes 1 at both ends over dt = 2: v = h10*2*1 + h01*4 + h11*2*1.
    AnimationCurve sloped({Keyframe{0, 0, 1, 1}, Keyframe{2, 4, 1, 1}});
    struct Case {
        // A reference, so the table copies no curves; both curves are declared before it and
        // outlive it.
        const AnimationCurve& curve;
        float t, expected;
    };
    const Case cases[] = {
        {flat, 0.0f, 0.0f},
        {flat, 0.5f, 0.625f},
        {flat, 1.0f, 2.0f},
        {flat, 1.5f, 3.375f},
        {flat, 2.0f, 4.0f},
        // s = 0.25: h10 = 0.140625, h01 = 0.15625, h11 = -0.046875 -> 0.28125 + 0.625 - 0.09375
        {sloped, 0.5f, 0.8125f},
        // s = 0.5: h10 = 0.125, h01 = 0.5, h11 = -0.125 -> 0.25 + 2 - 0.25
        {sloped, 1.0f, 2.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << "t = " << c.t;
}

TEST(AnimationCurve, LinearConstantAndSingleKey) {
    const auto line = AnimationCurve::Linear(0, 1, 4, 9);
    // The slope is (9 - 1) / 4 = 2, so time 1 gives 1 + 2 = 3 and time 3 gives 1 + 6 = 7.
    EXPECT_NEAR(line.Evaluate(1), 3.0f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(3), 7.0f, 1e-5f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 0.3f).Evaluate(0.7f), 0.3f);
    // A single key holds its value at any distance, and a curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe{1, 5, 0, 0}}).Evaluate(-10), 5.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    const auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // Flat ends give 3s^2 - 2s^3, and at s = 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
    auto c = AnimationCurve::Linear(0, 0, 1, 1);
    // With no wrap mode set, times outside the keys take the value of the nearest end key.
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(-0.5f), 0.0f);
    c.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(1.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(3.75f), 0.75f, 1e-5f);
    c.postWrapMode = WrapMode::PingPong;
    // The second pass runs backwards, so 1.25 reads the curve at 0.75. The third runs forwards
    // again, so 2.25 reads it at 0.25.
    EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(2.25f), 0.25f, 1e-5f);
    c.preWrapMode = WrapMode::Loop;
    // Times before the first key follow their own mode, and looping brings -0.25 round to 0.75.
    EXPECT_NEAR(c.Evaluate(-0.25f), 0.75f, 1e-5f);
}

TEST(AnimationCurve, StepTangentHoldsTheValue) {
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite slopes face each other across the segment, which holds the left value until the
    // very time of the second key.
    AnimationCurve c({Keyframe{0, 1, 0, inf}, Keyframe{1, 5, inf, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeysStaySortedAndAddKeySmooths) {
    AnimationCurve c;
    // AddKey returns the index after sorting, so adding times 2, 0 and 1 gives 0, 0 and 1.
    EXPECT_EQ(c.AddKey(2, 4), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 1), 1);
    EXPECT_EQ(c.AddKey(1, 7), -1); // a key already stands there
    ASSERT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c[1].inTangent, 2.0f); // (4 - 0) / (2 - 0)
    // An end key has a neighbour on one side only, and its tangent stays flat.
    EXPECT_FLOAT_EQ(c[0].outTangent, 0.0f);
    // Moving the key from time 0 to 3 carries it past both others, so it ends at index 2 and the
    // key at time 1 becomes the first.
    EXPECT_EQ(c.MoveKey(0, Keyframe{3, 9, 0, 0}), 2);
    EXPECT_FLOAT_EQ(c[0].time, 1.0f);
    c.RemoveKey(5); // logged, nothing happens
    EXPECT_EQ(c.length(), 3);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    Gradient g({{Color(1, 0, 0, 1), 0.0f}, {Color(0, 0, 1, 1), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    const Color mid = g.Evaluate(0.25f);
    // The colour is a quarter of the way from red to blue, while alpha, which runs out at 0.5, is
    // already halfway down.
    EXPECT_NEAR(mid.r, 0.75f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.25f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.8f).a, 0.0f, 1e-5f);  // past the last alpha key
    EXPECT_NEAR(g.Evaluate(-1.0f).r, 1.0f, 1e-5f); // clamped
    EXPECT_NEAR(g.Evaluate(2.0f).b, 1.0f, 1e-5f);
}

TEST(Gradient, FixedModeTakesTheNextKeyAndEmptyIsWhite) {
    Gradient g({{Color(1, 0, 0, 1), 0.2f}, {Color(0, 1, 0, 1), 0.6f}}, {});
    g.mode = GradientMode::Fixed;
    // 0.4 lies between the keys at 0.2 and 0.6 and takes the later one, green. With no alpha keys,
    // alpha is 1.
    EXPECT_FLOAT_EQ(g.Evaluate(0.4f).g, 1.0f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.1f).r, 1.0f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.4f).a, 1.0f);
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color(1.0f));
}
