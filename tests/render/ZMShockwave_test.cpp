/*
 * Runs a shockwave through its curves and reads the result back from the material's _Force and
 * _Alpha values. The fixture builds a quad whose renderer starts disabled and gives the wave two
 * linear curves, so expected values can be worked out by hand. Trigger enables the renderer, the
 * harness moves time on, and the end of the run disables it again.
 */
#include "render/ZMShockwave.hpp"

#include <gtest/gtest.h>

#include "framework/BRVGameEventManager.hpp"
#include "support/harness.hpp"

namespace {

class ZMShockwaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* go = eng::GameObject::Create("Shockwave");
        go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
        renderer = go->AddComponent<eng::render::MeshRenderer>();
        renderer->setEnabled(false);
        wave = go->AddComponent<ZMShockwave>();
        wave->forceCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
        wave->alphaCurve = eng::AnimationCurve::Linear(0, 0, 1, 2); // past 1: the lerp holds at its end
    }
    float force() { return renderer->material()->GetFloat("_Force"); }
    float alpha() { return renderer->material()->GetFloat("_Alpha"); }
    testing_support::Harness h;
    eng::render::MeshRenderer* renderer = nullptr;
    ZMShockwave* wave = nullptr;
};

TEST_F(ZMShockwaveTest, OneRunFollowsTheCurvesAndSwitchesOff) {
    wave->Trigger();
    EXPECT_TRUE(renderer->enabled());
    EXPECT_FLOAT_EQ(force(), 0.3f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    h.seconds(0.5f);
    // Force runs from 0.3 to 2.0, so half time gives 1.15. The tolerance allows for the frame
    // steps.
    EXPECT_NEAR(force(), 0.3f + 1.7f * 0.5f, 0.06f);
    // The alpha curve is already at 1 by half time and is clamped from there.
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    h.seconds(0.6f);
    EXPECT_FLOAT_EQ(force(), 2.0f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(ZMShockwaveTest, APauseHoldsItAtItsFirstValues) {
    BRVGameEventManager::TriggerGamePaused();
    wave->Trigger();
    h.seconds(2.0f);
    EXPECT_FLOAT_EQ(force(), 0.3f);
    EXPECT_TRUE(renderer->enabled());
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    h.seconds(1.2f);
    EXPECT_FALSE(renderer->enabled());
}

} // namespace
