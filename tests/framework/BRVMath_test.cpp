/*
 * Pins down the numeric helpers: easing curves, rounding, threshold crossings, angles, smoothing,
 * number text, integer points and edit distance. Tables of inputs and expected results cover the
 * functions with many edge cases, and plain tests cover the rest. Most of the helpers are pure
 * functions; those that depend on frame time, the screen or the platform are tested with an engine
 * harness alive.
 */
#include "framework/BRVMath.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "framework/BRVEase.hpp"
#include "framework/BRVNumber.hpp"
#include "framework/BRVNumberElastic.hpp"
#include "framework/BRVNumberSmoother.hpp"
#include "framework/BRVPoint.hpp"
#include "framework/Distance.hpp"
#include "support/harness.hpp"

namespace {

// The curve is held as an int so that rows can also carry numbers such as -1 and 99 and cast them
// to the enum.
struct EaseCase {
    int kind;
    float t;
    float expected;
    friend std::ostream& operator<<(std::ostream& o, const EaseCase& c) {
        return o << "kind" << c.kind << "_t" << c.t;
    }
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, Value) {
    const auto& c = GetParam();
    EXPECT_NEAR(BRVEase::Ease(static_cast<BRVEasing>(c.kind), c.t), c.expected, 1e-5f) << "kind " << c.kind;
}

// Kind 4 joins two halves: 2 * 0.25^2 = 0.125 at a quarter and 1 - 2 * 0.25^2 = 0.875 at three
// quarters. Kind 5 dips below zero, 0.25 * (1.35 - 1.7) = -0.0875 at the middle. Kinds 11, -1 and
// 99 return t unchanged, and 2.0 passes through without clamping.
INSTANTIATE_TEST_SUITE_P(Kinds, EaseTable,
                         ::testing::Values(EaseCase{0, 0.3f, 0.3f}, EaseCase{1, 0.3f, 0.3f},
                                           EaseCase{2, 0.5f, 0.25f}, EaseCase{3, 0.5f, 0.75f},
                                           EaseCase{4, 0.25f, 0.125f}, EaseCase{4, 0.75f, 0.875f},
                                           EaseCase{5, 0.0f, 0.0f}, EaseCase{5, 1.0f, 1.0f},
                                           EaseCase{5, 0.5f, 0.25f * (1.35f - 1.7f)}, EaseCase{6, 1.0f, 1.0f},
                                           EaseCase{6, 0.0f, 0.0f}, EaseCase{7, 0.0f, 0.0f},
                                           EaseCase{7, 1.0f, 1.0f}, EaseCase{8, 0.0f, 0.0f},
                                           EaseCase{8, 1.0f, 1.0f}, EaseCase{11, 0.42f, 0.42f},
                                           EaseCase{-1, 0.42f, 0.42f}, EaseCase{99, 2.0f, 2.0f}));

TEST(BRVEase, BackUsesTheGivenOvershoot) {
    EXPECT_NEAR(BRVEase::Ease(BRVEasing::BackIn, 0.5f, 0.0f), 0.125f, 1e-6f); // s = 0: t^3
    // Passing 1.7 gives the same result as BackOut without an amount, so a change to that default
    // breaks this line.
    EXPECT_NEAR(BRVEase::Ease(BRVEasing::BackOut, 0.5f, 1.7f), BRVEase::BackOut(0.5f), 1e-6f);
    EXPECT_NEAR(BRVEase::Ease(BRVEasing::QuadIn, 0.5f, 5.0f), 0.25f, 1e-6f); // amount ignored
}

// Samples 1001 points from 0 to 1 and keeps the extremes. Plain ElasticOut must rise above 1,
// while the bounce variants must stay inside the bounds checked here.
TEST(BRVEase, ElasticOutOvershootsAndBounceFoldsIntoUnitRange) {
    float maxOut = 0.0f, minBounceIn = 1.0f, maxBounceOut = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        maxOut = std::max(maxOut, BRVEase::ElasticOut(t));
        minBounceIn = std::min(minBounceIn, BRVEase::ElasticBounceIn(t));
        maxBounceOut = std::max(maxBounceOut, BRVEase::ElasticBounceOut(t));
    }
    EXPECT_GT(maxOut, 1.0f);
    EXPECT_GE(minBounceIn, 0.0f);
    EXPECT_LE(maxBounceOut, 1.0f);
}

TEST(BRVEase, NamedCurves) {
    // The second argument is the width of each ramp: with 0.25 the curve climbs over the first
    // quarter, holds 1 until 0.75 and falls back to 0 at the end.
    EXPECT_FLOAT_EQ(BRVEase::QuadCurve(0.0f, 0.25f), 0.0f);
    EXPECT_FLOAT_EQ(BRVEase::QuadCurve(0.25f, 0.25f), 1.0f);
    EXPECT_FLOAT_EQ(BRVEase::QuadCurve(0.5f, 0.25f), 1.0f);
    EXPECT_FLOAT_EQ(BRVEase::QuadCurve(0.75f, 0.25f), 1.0f);
    EXPECT_FLOAT_EQ(BRVEase::QuadCurve(1.0f, 0.25f), 0.0f);
    EXPECT_NEAR(BRVEase::Arc(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(BRVEase::Arc(1.0f), 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(BRVEase::PowerOut(0.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(BRVEase::PowerOut(1.0f, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(BRVEase::QuickRampSlowOut(1.0f), 1.0f);
    EXPECT_NEAR(BRVEase::PunchIn(0.5f), 0.8625f, 1e-5f);
    EXPECT_NEAR(BRVEase::PunchOut(0.5f), 0.8625f, 1e-5f);
    EXPECT_NEAR(BRVEase::PunchHardIn(1.0f), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(BRVEase::Twease(0.0f, 10.0f, 1.0f), 10.0f);
    // The last argument divides the remaining distance: (10 - 0) / 4 = 2.5, while a divisor of 1
    // lands on the target at once.
    EXPECT_FLOAT_EQ(BRVEase::Twease(0.0f, 10.0f, 4.0f), 2.5f);
    EXPECT_FLOAT_EQ(BRVEase::CubicIn(0.5f), 0.125f);
}

struct RoundCase {
    float n, m, expected;
    friend std::ostream& operator<<(std::ostream& o, const RoundCase& c) { return o << c.n << "_to_" << c.m; }
};
class RoundToTable : public ::testing::TestWithParam<RoundCase> {};
TEST_P(RoundToTable, HalvesGoToEven) {
    EXPECT_FLOAT_EQ(BRVMath::RoundTo(GetParam().n, GetParam().m), GetParam().expected);
}
// The value is divided by the step, rounded, and multiplied back. 7.5 / 5 = 1.5 goes to the even 2
// and gives 10, while 45 / 90 = 0.5 goes to the even 0. Steps may be fractional: 12.4 / 4.5 is
// about 2.76, so 3 * 4.5 = 13.5.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToTable,
                         ::testing::Values(RoundCase{2.5f, 1, 2}, RoundCase{3.5f, 1, 4},
                                           RoundCase{-2.5f, 1, -2}, RoundCase{7, 5, 5},
                                           RoundCase{7.5f, 5, 10}, RoundCase{45, 90, 0},
                                           RoundCase{135, 90, 180}, RoundCase{12.4f, 4.5f, 13.5f}));

// A move from the old value o to the new value n, judged against the threshold th.
struct TransitionCase {
    float o, n, th;
    bool reverse, expected;
    int direction;
    friend std::ostream& operator<<(std::ostream& o, const TransitionCase& c) {
        return o << c.o << "_" << c.n << "_over_" << c.th << (c.reverse ? "_reverse" : "");
    }
};
class TransitionTable : public ::testing::TestWithParam<TransitionCase> {};
TEST_P(TransitionTable, Crossing) {
    const auto& c = GetParam();
    EXPECT_EQ(BRVMath::DidTransition(c.o, c.n, c.th, c.reverse), c.expected);
    // The direction takes no reverse flag: 3 to 1 over 2 gives -1 in both rows, though
    // DidTransition accepts that move only with reverse set.
    EXPECT_EQ(BRVMath::DidTransitionDirection(c.o, c.n, c.th), c.direction);
}
// Arriving at the threshold (1 to 2) and leaving it upwards (2 to 3) both count, so a value that
// pauses on the threshold reports two crossings. Staying on it reports none.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransitionTable,
    ::testing::Values(TransitionCase{1, 2, 2, false, true, 1}, TransitionCase{2, 3, 2, false, true, 1},
                      TransitionCase{2, 2, 2, true, false, 0}, TransitionCase{2, 2, 2, false, false, 0},
                      TransitionCase{3, 1, 2, false, false, -1}, TransitionCase{3, 1, 2, true, true, -1},
                      TransitionCase{0, 1, 2, false, false, 0}));

TEST(BRVMath, AnglesAndVectors) {
    EXPECT_FLOAT_EQ(BRVMath::AngleNormalize(-30.0f), 330.0f);
    // Full turns normalise to 360, not 0, so callers can't test for 0 to detect them.
    EXPECT_FLOAT_EQ(BRVMath::AngleNormalize(720.0f), 360.0f);
    EXPECT_FLOAT_EQ(BRVMath::AngleNormalize(360.0f), 360.0f);
    EXPECT_NEAR(BRVMath::AngleWithXY(0.0f, 1.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(BRVMath::AngleWithXY(-1.0f, 0.0f), 180.0f, 1e-4f);
    // The z of 9 plays no part: the angle comes from x = 1 and y = -1, giving -45. Unlike
    // AngleNormalize, the result may be negative.
    EXPECT_NEAR(BRVMath::AngleWithVector(glm::vec3(1, -1, 9)), -45.0f, 1e-4f);
    const glm::vec2 v = BRVMath::VectorWithAngle(90.0f);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
    const glm::vec3 xz = BRVMath::Vector3XZ(0.0f, 2.0f);
    EXPECT_EQ(xz, glm::vec3(2, 0, 0));
    EXPECT_FLOAT_EQ(BRVMath::Deg2Rad, 0.017453292f);
    EXPECT_FLOAT_EQ(BRVMath::Rad2Deg, 57.29578f);
    EXPECT_TRUE(BRVMath::VectorIsZero(glm::vec2(0, 0)));
    // The zero test is exact, with no tolerance: 1e-9 already counts as non-zero.
    EXPECT_FALSE(BRVMath::VectorIsZero(glm::vec3(0, 0, 1e-9f)));
    EXPECT_EQ(BRVMath::ClampVector01({-1, 2}), glm::vec2(0, 1));
}

TEST(BRVMath, SmallHelpers) {
    // For values equally far from zero the second argument is returned, here and in
    // FurthestFromZero(2, -2).
    EXPECT_FLOAT_EQ(BRVMath::ClosestToZero(-1, 1), 1);
    EXPECT_FLOAT_EQ(BRVMath::ClosestToZero(-0.5f, 1), -0.5f);
    EXPECT_FLOAT_EQ(BRVMath::FurthestFromZero(-2, 1), -2);
    EXPECT_FLOAT_EQ(BRVMath::FurthestFromZero(2, -2), -2);
    EXPECT_FLOAT_EQ(BRVMath::Deadzone(0.05f, 0.1f), 0.0f);
    // A value exactly on the limit is outside the dead zone and passes unchanged.
    EXPECT_FLOAT_EQ(BRVMath::Deadzone(0.1f, 0.1f), 0.1f);
    // Inside the zone the value fades by the cube of its share of the limit: 0.05 / 0.1 = 0.5,
    // cubed 0.125, so 0.05 becomes 0.00625.
    EXPECT_NEAR(BRVMath::DeadzoneSmooth(0.05f, 0.1f), 0.05f * 0.125f, 1e-7f);
    // The second argument is a threshold that must be exceeded, so 2 against 2 has sign 0.
    EXPECT_EQ(BRVMath::Sign(5, 2), 1);
    EXPECT_EQ(BRVMath::Sign(-5, 2), -1);
    EXPECT_EQ(BRVMath::Sign(2, 2), 0);
    EXPECT_TRUE(BRVMath::DirectionChanged(-1, 1));
    // Leaving zero isn't a change of direction; the two values need opposite signs.
    EXPECT_FALSE(BRVMath::DirectionChanged(0, 1));
    EXPECT_TRUE(BRVMath::WithinRange(10, 2, 12));
    EXPECT_FALSE(BRVMath::WithinRange(10, 2, 12.01f));
    EXPECT_FLOAT_EQ(BRVMath::FloorTo(7.9f, 2), 6);
    EXPECT_FLOAT_EQ(BRVMath::CeilTo(6.1f, 2), 8);
    // Progress isn't clamped: 25 lies 15 past the start of a span of 10, giving 1.5.
    EXPECT_FLOAT_EQ(BRVMath::ProgressBetween(10, 20, 25), 1.5f);
    EXPECT_EQ(BRVMath::EnumToInt(BRVEasing::BackOut), 6);
    EXPECT_FLOAT_EQ(BRVMath::ScaleIf(3.0f, true, 2.0f), 6.0f);
    EXPECT_EQ(BRVMath::ScaleIf(3, false, 2), 3);
    EXPECT_FLOAT_EQ(BRVMathUtil::GetJumpArc(0.5f, 3.0f), 3.0f);
    // Past the end of the jump the arc returns 0 rather than following the curve below the ground.
    EXPECT_FLOAT_EQ(BRVMathUtil::GetJumpArc(1.5f, 3.0f), 0.0f);
}

TEST(BRVMath, IncrementTowardsStepsOnGameTimeWithoutOvershoot) {
    testing_support::Harness h;
    // A frame has to pass first so that deltaTime holds a real step.
    h.frame();
    const float step = eng::time::deltaTime() * 6.0f;
    EXPECT_FLOAT_EQ(BRVMath::IncrementTowards(0.0f, 1.0f, 6.0f), step);
    // A full step of 6 / 60 = 0.1 would reach 1.05, so the result stops at the target.
    EXPECT_FLOAT_EQ(BRVMath::IncrementTowards(0.95f, 1.0f, 6.0f), 1.0f);
    EXPECT_FLOAT_EQ(BRVMath::IncrementTowards(1.0f, 0.0f, 6.0f), 1.0f - step);
    EXPECT_FLOAT_EQ(BRVMath::IncrementTowards(2.0f, 2.0f, 6.0f), 2.0f);
    // The components move independently, and the direction comes from the target, not from the
    // sign of the speed. The y step of 600 / 60 = 10 is cut off at -1.
    const glm::vec2 r = BRVMath::IncrementTowards(glm::vec2(0, 0), glm::vec2(1, -1), glm::vec2(6, 600));
    EXPECT_FLOAT_EQ(r.x, step);
    EXPECT_FLOAT_EQ(r.y, -1.0f);
}

TEST(BRVMath, ScreenCentreReadsTheScreen) {
    testing_support::Harness h;
    EXPECT_EQ(BRVMath::ScreenCentre(), glm::vec2(540, 960));
}

TEST(BRVNumberElastic, FollowsItsTarget) {
    BRVNumberElastic e(0.5f, 0.0f, 10.0f);
    EXPECT_FLOAT_EQ(e.Value(), 0.0f);
    // The target is still 10 away here, so IsStopped speaks of motion and doesn't mean that the
    // target has been reached.
    EXPECT_TRUE(e.IsStopped());
    e.Update(0.1f);
    EXPECT_FLOAT_EQ(e.speed, 1.0f);
    // The value gains the whole new speed, 0 + 1.0, without a second multiplication by the 0.1
    // time step.
    EXPECT_FLOAT_EQ(e.Value(), 1.0f);
    for (int i = 0; i < 500; ++i)
        e.Update(0.1f);
    EXPECT_NEAR(e.Value(), 10.0f, 1e-3f);
    EXPECT_TRUE(e.IsStopped());
    BRVNumberElastic d(1.0f);
    EXPECT_FLOAT_EQ(d.target, 0.0f);
}

// The write position advances before the value is stored, so three additions fill slots 1, 2 and 0
// and leave the pointer at 0. The average covers the initial zeros too: (0 + 3 + 0) / 3 = 1 after
// the first value.
TEST(BRVNumberSmoother, FirstValueLandsInTheSecondSlot) {
    BRVNumberSmoother s(3, 0.0f);
    s.AddValue(3.0f);
    EXPECT_FLOAT_EQ(s.SmoothedValue(), 1.0f);
    EXPECT_FLOAT_EQ(s.RawValue(), 3.0f);
    EXPECT_FLOAT_EQ(s.valueArray[1], 3.0f);
    s.AddValue(3.0f);
    s.AddValue(3.0f);
    EXPECT_FLOAT_EQ(s.SmoothedValue(), 3.0f);
    EXPECT_EQ(s.valuePointer, 0);
}

// Without a format, whole numbers show no decimals even when passed as a double, and fractions
// show two. An explicit format overrides this, so the integer 5 with N2 becomes 5.00.
TEST(BRVNumber, FormatsWithGroupSeparators) {
    EXPECT_EQ(BRVNumber::FormattedNumberString(1234567), "1,234,567");
    EXPECT_EQ(BRVNumber::FormattedNumberString(-1234), "-1,234");
    EXPECT_EQ(BRVNumber::FormattedNumberString(12), "12");
    EXPECT_EQ(BRVNumber::FormattedNumberString(2.5), "2.50");
    EXPECT_EQ(BRVNumber::FormattedNumberString(1000.0), "1,000");
    EXPECT_EQ(BRVNumber::FormattedNumberString(1234.5678, "N1"), "1,234.6");
    EXPECT_EQ(BRVNumber::FormattedNumberString(3.14159, "F3"), "3.142");
    EXPECT_EQ(BRVNumber::FormattedNumberString(5, "N2"), "5.00");
}

TEST(BRVNumber, RetinaIsIdentityOffIOS) {
    testing_support::Harness h;
    EXPECT_FLOAT_EQ(BRVNumber::Retina(3.0f), 3.0f);
    EXPECT_FLOAT_EQ(BRVNumber::RetinaReverse(3.0f, 4.0f), 3.0f);
    float x = 1.0f;
    // An empty optional leaves the variable alone; a filled one overwrites it.
    BRVNumber::SetIfNotNull(x, std::nullopt);
    EXPECT_FLOAT_EQ(x, 1.0f);
    BRVNumber::SetIfNotNull(x, 2.0f);
    EXPECT_FLOAT_EQ(x, 2.0f);
}

TEST(BRVPoint, TextAndVectors) {
    BRVPoint p(3, -4);
    EXPECT_EQ(p.ToString(), "(3,-4)");
    EXPECT_EQ(p.ToVector2(0.5f), glm::vec2(1.5f, -2.0f));
    EXPECT_EQ(p.ToVector3(2.0f), glm::vec3(6, -8, 0));
}

TEST(Distance, EditDistance) {
    // Three edits: k becomes s, e becomes i, and a g is appended. Against an empty string the
    // distance is the other string's length.
    EXPECT_EQ(Distance::LD("kitten", "sitting"), 3);
    EXPECT_EQ(Distance::LD("", "abc"), 3);
    EXPECT_EQ(Distance::LD("abc", ""), 3);
    EXPECT_EQ(Distance::LD("same", "same"), 0);
}

} // namespace
