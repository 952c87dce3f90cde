// The tutorial's scripted bounce cycle: the drop from above the screen, the fixed two-second bounce
// that ignores the game speed, slow motion, the progress the shadow reads, and the catch on a match.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "game/core/ZMTutorialBounceController.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// A controller on its own object (no ball: a landing is never caught).
ZMTutorialBounceController* standalone() {
    return GameObject::Create("Controller")->AddComponent<ZMTutorialBounceController>();
}

// Scaled seconds until the cycle reaches the bottom (the armed flag drops), at most `limit`.
float secondsToLanding(testing_support::Harness& h, ZMTutorialBounceController* c, float limit = 60.0f) {
    float t = 0.0f;
    while (c->DidBounce() && t < limit) {
        h.frame();
        t += time::deltaTime();
    }
    return t;
}
} // namespace

TEST(ZMTutorialBounceController, StartsArmedAtTheOffscreenHeight) {
    testing_support::Harness h;
    auto* c = standalone();
    EXPECT_TRUE(c->DidBounce());
    EXPECT_FLOAT_EQ(c->ballYPosition, 19.0f);
    EXPECT_FLOAT_EQ(c->ballCycleSinModifier, 3.1415927f / 2.0f);
    EXPECT_EQ(c->XMovementBounds(), nullptr);
    EXPECT_TRUE(c->CustomCollision());
    EXPECT_FALSE(c->AllowShapeUpdate());
    c->Reset();
    EXPECT_TRUE(c->DidBounce());
}

TEST(ZMTutorialBounceController, ADropFromTheTopLandsAfterNineteenThirteenthsOfASecond) {
    GameWorld w;
    w.gm->gameSpeed = 3.0f; // has no effect on the scripted cycle
    auto* c = w.ball->gameObject().AddComponent<ZMTutorialBounceController>();
    w.ball->SetController(c);
    c->Enable();
    c->FallFromTop(true);
    EXPECT_FLOAT_EQ(w.ball->transform().localPosition.y, 19.0f);
    EXPECT_FLOAT_EQ(c->BallPosition().x, 1.5f);
    w.ball->UpdateShape(QXMatchType::Red);
    w.platform->SetActivePlatform(QXMatchType::Red, 0);
    float t = 0.0f;
    while (w.responder->count("bounce") == 0 && t < 5.0f) {
        w.frame();
        t += kFrame;
    }
    EXPECT_NEAR(t, 19.0f / 13.0f, 2.0f * kFrame);
    EXPECT_TRUE(c->DidBounce()) << "a caught landing re-arms the cycle";
    EXPECT_FLOAT_EQ(c->ballTimer, 0.0f);
}

TEST(ZMTutorialBounceController, ABounceAtPeakHeightLastsTwoSecondsWhateverTheGameSpeed) {
    testing_support::Harness h;
    auto* c = standalone();
    c->OnBounce();
    EXPECT_FLOAT_EQ(c->currentTopY, 13.0f);
    h.seconds(1.0f);
    EXPECT_NEAR(c->ballYPosition, 13.0f, 0.05f);
    EXPECT_NEAR(c->BounceProgress(), 1.0f, 0.01f);
    EXPECT_NEAR(1.0f + secondsToLanding(h, c), 2.0f, 2.0f * kFrame);
    // A failed landing stays failed: the height sinks below the platform and nothing re-arms it.
    h.seconds(1.5f);
    EXPECT_FALSE(c->DidBounce());
    EXPECT_LT(c->ballYPosition, 0.0f + 1e-4f);
}

TEST(ZMTutorialBounceController, SlowMotionSlowsTheCycle) {
    testing_support::Harness h;
    auto* c = standalone();
    c->OnBounce();
    time::setTimeScale(0.05f);
    h.seconds(0.5f / 0.05f); // half a scaled second of the cycle
    time::setTimeScale(1.0f);
    EXPECT_NEAR(c->ballTimer, 0.5f, 0.02f);
}

TEST(ZMTutorialBounceController, ProgressIsZeroOnThePlatformAndOneAtTheTop) {
    testing_support::Harness h;
    auto* c = standalone();
    c->SetBallY(13.0f);
    EXPECT_FLOAT_EQ(c->BounceProgress(), 1.0f);
    c->Disable();
    EXPECT_FLOAT_EQ(c->BounceProgress(), 0.0f);
    EXPECT_TRUE(c->Disabled());
    const float timer = c->ballTimer;
    h.frames(10);
    EXPECT_FLOAT_EQ(c->ballTimer, timer) << "a disabled cycle does not advance";
    c->HitLava();
    EXPECT_FLOAT_EQ(c->timeDirection, -1.0f);
}
