// The rocking label: while it shows it turns about the view axis by sin(real time x speed) x tiltAmount
// degrees; it stands still when hidden or while the game stands still (time scale 0).
#include "game/screens/ZMTiltVisual.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "eng/time.hpp"
#include "support/harness.hpp"
#include "widgets_helpers.hpp"

namespace {
struct Tilt {
    ZMTiltVisual* tilt = nullptr;
    UIColorAnimation* fade = nullptr;
};

Tilt makeTilt() {
    Tilt t;
    auto* c = widgetstest::canvas();
    widgetstest::element(c->transform(), "TiltVisual", {200, 200}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Image>();
        t.fade = go.AddComponent<UIColorAnimation>();
        t.tilt = go.AddComponent<ZMTiltVisual>();
        t.tilt->colorAnimation = eng::Ref<UIColorAnimation>(t.fade);
    });
    return t;
}

float degrees(const Tilt& t) { return widgetstest::zDegrees(t.tilt->transform()); }
} // namespace

TEST(ZMTiltVisual, WhileItShowsItRocksBySineOfRealTime) {
    testing_support::Harness h;
    Tilt t = makeTilt();
    for (int i = 0; i < 30; ++i) {
        h.frame();
        const float want = std::sin(eng::time::realtimeSinceStartup()) * 12.0f;
        ASSERT_NEAR(degrees(t), want, 0.25f) << i; // within a frame's turn
    }
    EXPECT_GT(std::fabs(degrees(t)), 1.0f);
}

TEST(ZMTiltVisual, ItStandsStillAtTimeScaleZeroAndWhileHidden) {
    testing_support::Harness h;
    Tilt t = makeTilt();
    h.seconds(0.5f);
    const float still = degrees(t);
    eng::time::setTimeScale(0.0f);
    h.seconds(0.5f);
    EXPECT_FLOAT_EQ(degrees(t), still);
    eng::time::setTimeScale(1.0f);
    t.fade->SetVisible(false);
    h.seconds(0.5f);
    EXPECT_FLOAT_EQ(degrees(t), still);
    t.fade->SetVisible(true);
    h.frame();
    EXPECT_NE(degrees(t), still);
}
