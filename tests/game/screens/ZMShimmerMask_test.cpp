// The shimmer: the uv window starts (0, 0, width, 1), sweeps x from 0 to just over 1 in width / speed
// seconds of game time, rests for the interval and sweeps again; it stands still at time scale 0.
#include "game/screens/ZMShimmerMask.hpp"

#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "support/harness.hpp"
#include "widgets_helpers.hpp"

namespace {
struct Shimmer {
    ZMShimmerMask* mask = nullptr;
    eng::ui::RawImage* raw = nullptr;
};

Shimmer makeShimmer() {
    Shimmer s;
    auto* c = widgetstest::canvas();
    s.mask = ZMShimmerMask::AddTo(c->transform(), {300, 300});
    s.raw = s.mask->gameObject().GetComponent<eng::ui::RawImage>();
    return s;
}
} // namespace

TEST(ZMShimmerMask, OneSweepTakesPointSixSecondsThenItRestsTwoSecondsAndSweepsAgain) {
    testing_support::Harness h;
    Shimmer s = makeShimmer();
    h.frame();
    EXPECT_FLOAT_EQ(s.raw->uvRect.width, 0.3f);
    EXPECT_FLOAT_EQ(s.raw->uvRect.height, 1.0f);
    EXPECT_FLOAT_EQ(s.raw->uvRect.y, 0.0f);
    EXPECT_LT(s.raw->uvRect.x, 0.1f);
    h.seconds(0.28f);
    EXPECT_NEAR(s.raw->uvRect.x, 0.5f, 0.06f); // half way through the sweep
    h.seconds(0.34f);
    EXPECT_GT(s.raw->uvRect.x, 1.0f); // the sweep is over, just past the end
    EXPECT_LT(s.raw->uvRect.x, 1.1f);
    const float rest = s.raw->uvRect.x;
    h.seconds(1.9f);
    EXPECT_FLOAT_EQ(s.raw->uvRect.x, rest); // resting
    h.seconds(0.2f);
    EXPECT_GT(s.raw->uvRect.x, 0.0f); // a new sweep has begun
    EXPECT_LT(s.raw->uvRect.x, 0.3f);
}

TEST(ZMShimmerMask, ItStandsStillWhileTheGameStandsStill) {
    testing_support::Harness h;
    Shimmer s = makeShimmer();
    h.seconds(0.2f);
    const float x = s.raw->uvRect.x;
    eng::time::setTimeScale(0.0f);
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(s.raw->uvRect.x, x);
    eng::time::setTimeScale(1.0f);
}

TEST(ZMShimmerMask, ItsBandIsLightInTheMiddleAndClearAtTheEnds) {
    testing_support::Harness h;
    auto t = ZMShimmerMask::SweepTexture();
    EXPECT_EQ(t->GetPixel32(0, 0).a, 0);
    EXPECT_EQ(t->GetPixel32(t->width() - 1, 0).a, 0);
    EXPECT_GT(t->GetPixel32(t->width() / 2, 0).a, 100);
}
