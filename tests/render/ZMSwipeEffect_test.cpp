/*
 * Moves an object between x = -2 and x = 2 on the harness's clock. Swipe starts a sweep and flips
 * swipeLeft at once, so the flag names the direction of the next sweep while isSwiping and the
 * position describe the current one. A call that is refused must leave the flag alone.
 */
#include "render/ZMSwipeEffect.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace {

class ZMSwipeEffectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* go = eng::GameObject::Create("Swipe");
        swipe = go->AddComponent<ZMSwipeEffect>();
        swipe->leftPosition = {-2.0f, 0.0f, 0.0f};
        swipe->rightPosition = {2.0f, 0.0f, 0.0f};
        go->transform().localPosition = swipe->leftPosition;
        h.frame();
    }
    float x() const { return swipe->transform().localPosition.x; }
    testing_support::Harness h;
    ZMSwipeEffect* swipe = nullptr;
};

TEST_F(ZMSwipeEffectTest, ASweepEasesInFromOneSideToTheOther) {
    swipe->Swipe();
    EXPECT_TRUE(swipe->isSwiping);
    EXPECT_TRUE(swipe->swipeLeft); // the next one goes back
    h.seconds(0.15f);
    const float q = swipe->SwipeProgress();
    EXPECT_NEAR(q, 0.5f, 0.07f);
    // At q = 0.5 this gives -2 + 4 * 0.25 = -1, where a linear sweep would be at 0.
    EXPECT_NEAR(x(), -2.0f + 4.0f * q * q, 0.35f); // quadratic ease-in: well short of the middle
    EXPECT_LT(x(), -0.5f);
    h.seconds(0.2f);
    EXPECT_FALSE(swipe->isSwiping);
    EXPECT_FLOAT_EQ(x(), 2.0f);
}

TEST_F(ZMSwipeEffectTest, ASecondSwipeWhileOneRunsIsIgnoredAndAThirdGoesBack) {
    swipe->Swipe();
    h.frame();
    swipe->Swipe();
    // Had the refused call flipped the flag, the next sweep would head right again.
    EXPECT_TRUE(swipe->swipeLeft);
    h.seconds(0.4f);
    EXPECT_FLOAT_EQ(x(), 2.0f);
    swipe->Swipe();
    h.seconds(0.4f);
    EXPECT_FLOAT_EQ(x(), -2.0f);
    EXPECT_FALSE(swipe->swipeLeft);
}

TEST_F(ZMSwipeEffectTest, AnInactiveObjectLogsAndDoesNotSweep) {
    swipe->gameObject().SetActive(false);
    swipe->Swipe();
    EXPECT_TRUE(h.logged("SwipeEffect gameobject is not active"));
    EXPECT_FALSE(swipe->isSwiping);
    EXPECT_FALSE(swipe->swipeLeft);
}

TEST_F(ZMSwipeEffectTest, SwitchedOffMidSweepItEndsTheSweepAndSwipesAgainLater) {
    swipe->Swipe();
    h.seconds(0.1f);
    swipe->gameObject().SetActive(false);
    EXPECT_FALSE(swipe->isSwiping);
    // Switching off puts the object at its target instead of leaving it part way, so the later
    // sweep starts from the right-hand side.
    EXPECT_FLOAT_EQ(x(), 2.0f);
    swipe->gameObject().SetActive(true);
    swipe->Swipe();
    h.seconds(0.4f);
    EXPECT_FLOAT_EQ(x(), -2.0f);
}

TEST_F(ZMSwipeEffectTest, TheTestSwitchSwipesOnTheNextFrame) {
    swipe->test = true;
    h.frame();
    // The switch clears itself, so one setting gives one sweep.
    EXPECT_FALSE(swipe->test);
    EXPECT_TRUE(swipe->isSwiping);
}

} // namespace
