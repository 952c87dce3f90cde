// Shape visuals: eye states, the blink loop, the bounce animations, the morph, the missed-shape fly-off
// and the ball's shadow.
#include <gtest/gtest.h>

#include "eng/animation.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTimerManager.hpp"
#include "game/core/QXShadowProjector.hpp"
#include "game/core/ZMBounceMissedShapeAnimator.hpp"
#include "game/core/ZMBounceShapeAnimator.hpp"
#include "game/core/ZMEyeBlinker.hpp"
#include "game/core/ZMShapeEyes.hpp"
#include "game/core/ZMShapeMorphController.hpp"
#include "scenes/GameMeshes.hpp"
#include "support/harness.hpp"

using namespace eng;
using namespace eng::render;

namespace {
// Builds an object with a mesh and a renderer, the least an eye or a shape needs here. The game
// object owns the renderer, so the returned pointer is valid only while that object lives.
Renderer* renderer(const char* name, Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<MeshFilter>()->setSharedMesh(game_meshes::Ball());
    return go->AddComponent<MeshRenderer>();
}

ZMShapeEyes* eyes() {
    auto* go = GameObject::Create("Eyes");
    // Kept inactive until the lists and materials are filled, so the component becomes active with
    // everything in place. Switching it on earlier would let it start with empty lists.
    go->SetActive(false);
    auto* e = go->AddComponent<ZMShapeEyes>();
    e->eyeRenderers = {Ref<Renderer>(renderer("Eye", &go->transform()))};
    e->deadEyeRenderers = {Ref<Renderer>(renderer("Dead", &go->transform()))};
    auto* trail = GameObject::Create("Trail", &go->transform())->AddComponent<TrailRenderer>();
    e->godEyeTrails = {Ref<TrailRenderer>(trail)};
    e->eyeMaterial = std::make_shared<Material>();
    e->godEyeMaterial = std::make_shared<Material>();
    go->SetActive(true);
    return e;
}
} // namespace

TEST(ZMShapeEyes, StartHiddenAndDefaultLeavesTheNormalEyesAlone) {
    testing_support::Harness h;
    ZMShapeEyes* e = eyes();
    EXPECT_EQ(e->eyeState, ZMShapeEyeState::None);
    EXPECT_FALSE(e->eyeRenderers[0]->enabled());
    // Going from None to Default does not switch the normal eyes on. In the game the shape does
    // that when it is shown, since the eyes are among its renderers.
    e->SetEyeState(ZMShapeEyeState::Default);
    EXPECT_FALSE(e->eyeRenderers[0]->enabled());
    e->SetEyeState(ZMShapeEyeState::Dead);
    EXPECT_TRUE(e->deadEyeRenderers[0]->enabled());
    e->SetEyeState(ZMShapeEyeState::Default);
    EXPECT_TRUE(e->eyeRenderers[0]->enabled()) << "leaving Dead shows the normal eyes";
    EXPECT_FALSE(e->deadEyeRenderers[0]->enabled());
}

TEST(ZMShapeEyes, GodModeSwapsTheMaterialAndShowsTheTrails) {
    testing_support::Harness h;
    ZMShapeEyes* e = eyes();
    e->SetEyeState(ZMShapeEyeState::God);
    EXPECT_EQ(e->eyeRenderers[0]->sharedMaterial(), e->godEyeMaterial);
    EXPECT_TRUE(e->godEyeTrails[0]->enabled());
    // The trail time is 0.24 in god mode and -1 in the default state, so leaving god mode has to
    // reset the time as well as the renderer.
    EXPECT_FLOAT_EQ(e->godEyeTrails[0]->time, 0.24f);
    e->SetEyeState(ZMShapeEyeState::Default);
    EXPECT_EQ(e->eyeRenderers[0]->sharedMaterial(), e->eyeMaterial);
    EXPECT_FALSE(e->godEyeTrails[0]->enabled());
    EXPECT_FLOAT_EQ(e->godEyeTrails[0]->time, -1.0f);
    // The same state without force changes nothing; with force it applies again.
    e->godEyeTrails[0]->setEnabled(true);
    e->SetEyeState(ZMShapeEyeState::Default);
    EXPECT_TRUE(e->godEyeTrails[0]->enabled());
    e->SetEyeState(ZMShapeEyeState::Default, true);
    EXPECT_FALSE(e->godEyeTrails[0]->enabled());
    // The dead eye built by the helper has a mesh too, so a size of 1 shows that it is not in the
    // list.
    EXPECT_EQ(e->EyeMeshes().size(), 1u);
}

TEST(ZMEyeBlinker, BlinksEveryIntervalPlusDuration) {
    testing_support::Harness h;
    auto* go = GameObject::Create("Eyes");
    auto* b = go->AddComponent<ZMEyeBlinker>();
    // One cycle is the interval plus the blink, 1.2 s: the eyes close and open from 1.0 to 1.2 and
    // again from 2.2 to 2.4.
    b->interval = 1.0f;
    b->duration = 0.2f;
    b->endScale = {1.0f, 0.1f, 1.0f};
    h.frame();
    h.seconds(0.9f);
    EXPECT_FLOAT_EQ(go->transform().localScale.y, 1.0f);
    h.seconds(0.2f); // 1.1 s: half way through the blink
    EXPECT_LT(go->transform().localScale.y, 0.3f);
    h.seconds(0.2f);
    EXPECT_FLOAT_EQ(go->transform().localScale.y, 1.0f);
    // A cycle of 1.0 s, without the duration, would have its second blink over by 2.2 s and the
    // eyes open here.
    h.seconds(1.0f); // 2.3 s: half way through the second blink
    EXPECT_LT(go->transform().localScale.y, 0.5f);
}

TEST(ZMEyeBlinker, RestartBringsTheBlinkLoopBack) {
    testing_support::Harness h;
    auto* go = GameObject::Create("Eyes");
    auto* b = go->AddComponent<ZMEyeBlinker>();
    b->interval = 1.0f;
    b->duration = 0.2f;
    b->endScale = {1.0f, 0.1f, 1.0f};
    h.frame();
    h.seconds(1.1f);
    ASSERT_LT(go->transform().localScale.y, 0.5f);
    // Dropped in the middle of a blink, which leaves the eyes half closed with no timer to open
    // them. The restart has to restore the scale itself and start a new loop.
    BRVTimerManager::RemoveAllTimers(); // a restart that drops the framework timers
    BRVGameEventManager::TriggerGameRestart();
    EXPECT_FLOAT_EQ(go->transform().localScale.y, 1.0f);
    h.seconds(1.1f);
    EXPECT_LT(go->transform().localScale.y, 0.5f) << "blinking again";
}

TEST(ZMBounceShapeAnimator, NeverRepeatsAnAnimationAndLogsUnknownNames) {
    testing_support::Harness h;
    auto* go = GameObject::Create("Animated");
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    // The controller gets a state for each name listed below, so those animations can be found.
    for (const char* n : {"A", "B", "C"}) {
        AnimatorState st;
        st.name = n;
        layer.states.push_back(st);
    }
    controller->layers.push_back(layer);
    go->AddComponent<Animator>()->setController(controller);
    auto* a = go->AddComponent<ZMBounceShapeAnimator>();
    a->animationNames = {"A", "B", "C"};
    h.frame();
    EXPECT_EQ(a->animationHashes.size(), 3u);
    // No index is -1, so the first pick always passes the comparison.
    int last = -1;
    // With three names, a free random choice would get through the 49 later comparisons without a
    // repeat about twice in a billion runs, so a pass is no accident.
    for (int i = 0; i < 50; ++i) {
        a->PlayRandomAnimation();
        EXPECT_NE(a->currentAnimationIndex, last);
        last = a->currentAnimationIndex;
    }
    a->StopAnimation();
    EXPECT_FALSE(a->animator()->enabled());
    a->PlayAnimationWithName("Z");
    EXPECT_TRUE(h.logged("No animation found with that name - Z"));
}

TEST(ZMShapeMorphController, BlueCompletesOnlyOnItsOwnEvent) {
    testing_support::Harness h;
    Renderer* shape = renderer("Hexagon");
    auto* go = GameObject::Create("Morph");
    auto* m = go->AddComponent<ZMShapeMorphController>();
    // Handing over the shape hides its renderer, so the shape and its morph are not seen together
    // until the right event arrives.
    m->SetShapeRenderer(shape, QXMatchType::Blue);
    EXPECT_FALSE(shape->enabled());
    EXPECT_TRUE(h.logged("wqdwgfw"));
    EXPECT_FLOAT_EQ(ZMShapeMorphController::GetStartTimeWithType(QXMatchType::Blue), 0.75f);
    // The events arrive by method name, so the controller receives those of the other colours too
    // and has to ignore them by comparing with its own type.
    for (const char* e : {"OnMorphedYellow", "OnMorphedRed", "OnMorphedGreen"})
        go->SendMessage(e);
    EXPECT_FALSE(shape->enabled());
    go->SendMessage("OnMorphedBlue");
    EXPECT_TRUE(shape->enabled());
    // The object is marked for removal but still there, which is why it can be asked.
    EXPECT_TRUE(go->isDestroying());
}

TEST(ZMBounceMissedShapeAnimator, FliesAndRemovesItselfAfterAFlight) {
    testing_support::Harness h;
    auto* go = GameObject::Create("Copy");
    go->transform().localPosition = {1, 2, 3};
    auto* a = go->AddComponent<ZMBounceMissedShapeAnimator>();
    int done = 0;
    a->Run([&] { ++done; });
    // Half of the 0.7 s flight: the copy stands 4.5 above its starting height of 2.
    h.seconds(0.35f);
    EXPECT_NEAR(go->transform().position().y, 2.0f + 4.5f, 0.1f) << "the top of the arc at half time";
    h.seconds(0.4f);
    EXPECT_EQ(done, 1);
    // From (1, 2, 3) the flight ends at the starting height, 10 to the left and 3 nearer to z = 0.
    // The 0.75 s run so far are just past the end.
    EXPECT_NEAR(glm::length(go->transform().position() - glm::vec3(-9, 2, 0)), 0.0f, 1e-4f);
    // A second run starts from the rotation of the first.
    const glm::quat first = *a->startRotation;
    a->Run([&] { ++done; });
    EXPECT_EQ(go->transform().rotation(), first);
    h.seconds(0.2f);
    // 0.2 s into the flight. The copy keeps flying, but its callback is swapped for the removal,
    // so the counter must stay at 1 when the flight ends.
    a->Remove(); // during the flight: the copy goes at its end, the callback is replaced
    EXPECT_FALSE(go->isDestroying());
    // 0.8 s in all, past the end of the flight; only the log is checked from here, as the object
    // may be gone.
    h.seconds(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(h.logged("MissedShapeAnimator - _Remove"));
    EXPECT_TRUE(h.logged("_Remove called when timer complete - "));
}

TEST(QXShadowProjector, StandsHigherAsTheBallComesDown) {
    testing_support::Harness h;
    auto* go = GameObject::Create("Shadow");
    go->transform().localPosition = {1.5f, 0.2f, -1.5f};
    auto* s = go->AddComponent<QXShadowProjector>();
    // Lets the component start and take the placed height of 0.2 as its base before a height is
    // set.
    h.frame();
    // The result is base + 5 * height: 0.2 + 5 = 5.2. Going back to 0 must give 0.2 again, so each
    // call starts from the base and does not add to the last one.
    s->SetHeight(1.0f);
    EXPECT_FLOAT_EQ(go->transform().localPosition.y, 5.2f);
    s->SetHeight(0.0f);
    EXPECT_FLOAT_EQ(go->transform().localPosition.y, 0.2f);
    EXPECT_FLOAT_EQ(go->transform().localPosition.x, 1.5f);
}
