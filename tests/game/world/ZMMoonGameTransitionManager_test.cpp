/*
 * Checks the return from the moon: a holder carries a show copy of the ball's shape down a light
 * beam and a callback reports the landing. The fixture gives the manager linear curves, so that
 * positions and strengths can be worked out from the time, and one registered shape template.
 * TriggerTransition starts the run, the harness steps it, and the tests read the holder's height,
 * the material's strength and the number of callbacks.
 */
#include "game/world/ZMMoonGameTransitionManager.hpp"

#include <gtest/gtest.h>

#include "framework/BRVGameEventManager.hpp"
#include "game/core/ZMShapeShadowProjector.hpp"
#include "render/RendererSet.hpp"
#include "support/harness.hpp"
#include "world_helpers.hpp"

namespace {

class ZMMoonGameTransitionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::resources::registerTemplate("Return/Yellow", [](eng::Transform* parent) {
            return eng::GameObject::Create("ReturnYellow", parent);
        });
        auto* go = eng::GameObject::Create("MoonTransition");
        // The curves, material, holder and beams are handed over before activation, because the
        // manager sets their starting state when it comes up.
        go->SetActive(false);
        mgr = go->AddComponent<ZMMoonGameTransitionManager>();
        mgr->shapes = {{"Return/Red", QXMatchType::Red}, {"Return/Yellow", QXMatchType::Yellow}};
        holder = eng::GameObject::Create("Holder");
        // The height of 0 is replaced by the manager, which starts the holder at 26.
        holder->transform().localPosition = {1.0f, 0.0f, 2.0f};
        mgr->shapeTransform = eng::Ref<eng::Transform>(&holder->transform());
        mgr->lightbeamMaterial = std::make_shared<eng::render::Material>();
        mgr->lightbeamFadeInCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
        mgr->lightbeamFadeOutCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);
        mgr->shapeAnimationCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
        auto* beamGo = eng::GameObject::Create("Beams");
        beamGo->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
        beam = beamGo->AddComponent<eng::render::MeshRenderer>();
        auto* set = beamGo->AddComponent<RendererSet>();
        set->renderers.emplace_back(beam);
        mgr->lightbeams = eng::Ref<RendererSet>(set);
        go->SetActive(true);
        h.frame();
    }
    float strength() { return mgr->lightbeamMaterial->GetFloat("_Strength"); }
    testing_support::Harness h;
    ZMMoonGameTransitionManager* mgr = nullptr;
    eng::GameObject* holder = nullptr;
    eng::render::MeshRenderer* beam = nullptr;
};

TEST_F(ZMMoonGameTransitionTest, StartsWithTheHolderUpAndTheBeamsOff) {
    EXPECT_FLOAT_EQ(holder->transform().localPosition.y, 26.0f);
    EXPECT_FALSE(beam->enabled());
    EXPECT_FLOAT_EQ(strength(), 0.0f);
}

TEST_F(ZMMoonGameTransitionTest,
       WithoutAGameAYellowShapeComesDownAndTheCallbackComesAfterFourPointEightSeconds) {
    int calls = 0;
    mgr->TriggerTransition([&] { ++calls; });
    ASSERT_TRUE(mgr->shapeInstance);
    EXPECT_EQ(mgr->shapeInstance->name, "ReturnYellow");
    EXPECT_TRUE(beam->enabled());
    h.seconds(0.2f);
    // On a linear curve 0.11 after 0.2 s means a fade-in of about 1.8 s.
    EXPECT_NEAR(strength(), 0.11f, 0.01f);
    h.seconds(2.2f); // 2.4 s: halfway down
    // Half of 4.8 s has passed, so the height is midway between 26 and -5.3, at 10.35.
    EXPECT_NEAR(holder->transform().localPosition.y, (26.0f - 5.3f) / 2.0f, 0.5f);
    h.seconds(2.3f); // 4.7 s
    EXPECT_EQ(calls, 0);
    // 4.85 s in total, just past the end at 4.8 s.
    h.seconds(0.15f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(beam->enabled());
    EXPECT_FLOAT_EQ(strength(), 0.0f);
    EXPECT_FLOAT_EQ(holder->transform().localPosition.y, -5.3f);
    // The shape goes at the end of a frame, so its reference turns empty after one more step.
    h.frame();
    EXPECT_FALSE(mgr->shapeInstance);
}

TEST_F(ZMMoonGameTransitionTest, APauseHoldsTheReturn) {
    int calls = 0;
    mgr->TriggerTransition([&] { ++calls; });
    h.seconds(1.0f);
    BRVGameEventManager::TriggerGamePaused();
    h.seconds(10.0f);
    EXPECT_EQ(calls, 0);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    // 1 s before and 4 s after the pause pass the 4.8 s; had the paused 10 s counted, the callback
    // would have come during the pause.
    h.seconds(4.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ZMMoonGameTransitionTest, AMissingShapeTemplateStillCompletes) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    g.show(3);
    int calls = 0;
    mgr->TriggerTransition([&] { ++calls; });
    // The missing shape is reported when the transition starts, and the run still goes on to its
    // callback, so a caller waiting for it is not left hanging.
    EXPECT_TRUE(h.logged("no returning shape for type 3"));
    h.seconds(5.0f);
    EXPECT_EQ(calls, 1);
}

} // namespace
