// The plain bounce cycle driven by its caller: set-up values, a cycle of two seconds whatever step the
// caller takes, the sideways offset written to the bounds it is given, and a controller without bounds
// that keeps bouncing and says once that its offset goes nowhere.
#include <gtest/gtest.h>

#include "game/core/QXBounceShapeController.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;

namespace {
// Steps of `dt` from Enable to the first landing.
int stepsToLanding(QXBounceShapeController& c, float dt) {
    for (int i = 1; i < 10000; ++i) {
        const float t = c.ballTimer;
        c.Update(dt);
        if (c.ballTimer < t) return i;
    }
    return -1;
}
} // namespace

TEST(QXBounceShapeController, SetupPlacesTheBallAndTheCycle) {
    GameWorld w;
    QXBounceShapeController c;
    ASSERT_NE(c.accelXSmooth, nullptr) << "the tilt smoother comes with the object";
    c.Setup(w.ball);
    EXPECT_EQ(c.ballPosition, glm::vec3(1.5f, 0.5f, -1.5f));
    EXPECT_NEAR(c.ballCycleSinModifier, 3.14159265f / 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(c.BallBounceHeight(), 8.5f);
    w.ball->perfectBeforeFireball = true;
    EXPECT_FLOAT_EQ(c.BallBounceHeight(), 10.0f);
}

TEST(QXBounceShapeController, OneBounceTakesTwoSecondsWhateverTheCallersStep) {
    struct Case {
        float dt;
        int steps;
    };
    for (const Case k : {Case{1.0f / 60.0f, 121}, Case{1.0f / 30.0f, 61}, Case{0.5f, 5}}) {
        GameWorld w;
        w.ball->UpdateShape(QXMatchType::Red);
        w.platform->SetPlatformAngle(90.0f, false);
        QXBounceShapeController c;
        c.Setup(w.ball);
        c.Enable();
        EXPECT_NEAR(stepsToLanding(c, k.dt), k.steps, 1) << "step " << k.dt;
        EXPECT_TRUE(c.DidBounce());
    }
}

TEST(QXBounceShapeController, TiltIsWrittenToTheBoundsItIsGiven) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Red);
    w.platform->SetPlatformAngle(90.0f, false);
    auto* bounds = GameObject::Create("Bounds");
    QXBounceShapeController c;
    c.xMovementBounds = Ref<Transform>(&bounds->transform());
    c.Setup(w.ball);
    c.Enable();
    input::setAcceleration({1.0f, 0.0f, -1.0f});
    for (int i = 0; i < 60; ++i)
        c.Update(1.0f / 60.0f);
    EXPECT_NEAR(c.currentX, 2.5f, 0.05f);
    const float v = c.currentX * c.ballPositionModifier;
    EXPECT_GT(v, 1.0f);
    EXPECT_NEAR(bounds->transform().localPosition.x, v, 1e-4f);
    EXPECT_NEAR(bounds->transform().localPosition.z, v, 1e-4f);
    // Disable keeps the sideways position where it was.
    c.Disable();
    EXPECT_NEAR(bounds->transform().localPosition.x, v, 1e-4f);
}

TEST(QXBounceShapeController, WithoutBoundsItKeepsBouncingAndSaysSoOnce) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Red);
    w.platform->SetPlatformAngle(90.0f, false);
    QXBounceShapeController c;
    c.Setup(w.ball);
    c.Enable();
    input::setAcceleration({1.0f, 0.0f, -1.0f});
    EXPECT_NEAR(stepsToLanding(c, 1.0f / 60.0f), 121, 1);
    EXPECT_EQ(testing_support::countLogged("no xMovementBounds"), 1);
    c.Update(0.5f);
    EXPECT_NEAR(c.xMovementBoundsPosition.x, c.currentX * c.ballPositionModifier, 1e-4f);
    EXPECT_EQ(testing_support::countLogged("no xMovementBounds"), 1) << "one line, not one per step";
}
