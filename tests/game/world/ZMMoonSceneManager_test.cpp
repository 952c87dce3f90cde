/*
 * Checks the scene shown when a coin rush reaches the moon. The change of game state to
 * MoonReached makes the manager put the ball's shape, with a hat if one is unlocked, under its
 * wrappers, start the animation and set the coin label's target. The animation's last event leads
 * back to the game and clears the scenes away. The fixture wires the manager while it is inactive
 * and starts in the coin rush state, so that reaching the moon is a real change. The last test
 * runs the moon's face by itself.
 */
#include "game/world/ZMMoonSceneManager.hpp"

#include <gtest/gtest.h>

#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BVUICountingText.hpp"
#include "game/world/ZMCoinRushManager.hpp"
#include "game/world/ZMCoinRushSceneManager.hpp"
#include "game/world/ZMHatUnlockManager.hpp"
#include "scenes/HatScenery.hpp"
#include "support/harness.hpp"
#include "world_helpers.hpp"

namespace {

class ZMMoonSceneManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The square is the one shape template registered here; the test with a triangle relies on
        // its absence.
        eng::resources::registerTemplate("Moon/Square", [](eng::Transform* parent) {
            auto* go = eng::GameObject::Create("MoonSquare", parent);
            go->AddComponent<eng::render::MeshRenderer>();
            go->AddComponent<ZMMoonShape>();
            return go;
        });
        // Written straight to the field before the manager exists, so no state change is announced
        // to it.
        ZMGameStateManager::currentGameState = ZMGameState::CoinRush;
        auto* go = eng::GameObject::Create("Moon");
        go->SetActive(false);
        moon = go->AddComponent<ZMMoonSceneManager>();
        auto* animGo = eng::GameObject::Create("ShapeAnimator");
        animGo->AddComponent<eng::Animation>();
        animator = animGo->AddComponent<ZMMoonReachedShapeAnimator>();
        moon->shapeAnimator = eng::Ref<ZMMoonReachedShapeAnimator>(animator);
        wrapper = eng::GameObject::Create("ShapeWrapper");
        moon->shapeWrapper = eng::Ref<eng::Transform>(&wrapper->transform());
        moon->shapes.square = "Moon/Square";
        label = eng::GameObject::Create("Label")->AddComponent<BVUICountingText>();
        moon->totalCoinsCollectedLabel = eng::Ref<BVUICountingText>(label);
        go->SetActive(true);
    }
    testing_support::Harness h;
    ZMMoonSceneManager* moon = nullptr;
    ZMMoonReachedShapeAnimator* animator = nullptr;
    eng::GameObject* wrapper = nullptr;
    BVUICountingText* label = nullptr;
};

TEST_F(ZMMoonSceneManagerTest, MoonReachedRunsTheSequenceOnce) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    g.show(1); // red: the square
    ZMCoinRushManager::RushCoinsCollected = 12;
    // The animation must be off until the moon is reached, or it would play during the rush.
    EXPECT_FALSE(animator->animationComponent()->enabled());
    ZMGameStateManager::SetGameState(ZMGameState::MoonReached);
    EXPECT_TRUE(animator->animationComponent()->enabled());
    ASSERT_EQ(wrapper->transform().childCount(), 1);
    EXPECT_TRUE(animator->moonShapeInstance);
    EXPECT_EQ(label->target, 12);
    // The target is set at once while the shown number still stands at 0: the label counts up
    // later.
    EXPECT_EQ(label->current, 0);
    // Leaves the state and enters it again; a handler still subscribed would add a second shape to
    // the wrapper.
    ZMGameStateManager::SetGameState(ZMGameState::CoinRush);
    ZMGameStateManager::SetGameState(ZMGameState::MoonReached);
    EXPECT_EQ(wrapper->transform().childCount(), 1); // unsubscribed in its own handler
}

TEST_F(ZMMoonSceneManagerTest, TheMoonShapeWearsTheBestUnlockedHatOfItsColour) {
    hat_scenery::RegisterHatTemplates();
    auto* hats = eng::GameObject::Create("ShapeHatWrapper");
    moon->shapeHatWrapper = eng::Ref<eng::Transform>(&hats->transform());
    // Sets each row, so exactly two hats are unlocked whatever the table held before. The viking
    // hat belongs to another colour and must not be chosen.
    for (const ZMHatUnlockData& row : ZMHatUnlockManager::hatUnlockData())
        row.IsUnlocked(row.name == "feather_headband" || row.name == "viking");
    worldtest::MiniGame g = worldtest::makeMiniGame();
    g.show(1); // red: the square, which wears the feather headband
    ZMGameStateManager::SetGameState(ZMGameState::MoonReached);
    ASSERT_EQ(hats->transform().childCount(), 1);
    EXPECT_EQ(hats->transform().children().front()->gameObject().name, "feather_headband");
}

TEST_F(ZMMoonSceneManagerTest, AColourWithoutAnUnlockedHatReturnsBareHeaded) {
    hat_scenery::RegisterHatTemplates();
    auto* hats = eng::GameObject::Create("ShapeHatWrapper");
    moon->shapeHatWrapper = eng::Ref<eng::Transform>(&hats->transform());
    // One hat is unlocked but not for red, so an empty wrapper shows that the colour decides and
    // not the mere existence of an unlocked hat.
    ZMHatUnlockManager::hatUnlockData()[0].IsUnlocked(true); // viking: green only
    worldtest::MiniGame g = worldtest::makeMiniGame();
    g.show(1);
    ZMGameStateManager::SetGameState(ZMGameState::MoonReached);
    EXPECT_EQ(hats->transform().childCount(), 0);
}

TEST_F(ZMMoonSceneManagerTest, AMissingMoonShapeIsLoggedAndTheRestGoesOn) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    g.show(0); // no triangle template
    ZMCoinRushManager::RushCoinsCollected = 0;
    ZMGameStateManager::SetGameState(ZMGameState::MoonReached);
    EXPECT_TRUE(h.logged("the moon shape template for 0 is missing"));
    EXPECT_EQ(wrapper->transform().childCount(), 0);
    // The animation still has to start without a shape, because its last event is what leads back
    // to the game.
    EXPECT_TRUE(animator->animationComponent()->enabled());
    EXPECT_EQ(label->target, 0);
}

TEST_F(ZMMoonSceneManagerTest, TheEclipseTintsTheMoonShape) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    g.show(1);
    ZMGameStateManager::SetGameState(ZMGameState::MoonReached);
    ZMMoonShape* s = animator->moonShapeInstance.get();
    ASSERT_TRUE(s);
    // The template's renderer has no material and the shape no reference to it; both are needed
    // before the next frame, when the tint is written.
    s->renderer = eng::Ref<eng::render::Renderer>(s->GetComponent<eng::render::MeshRenderer>());
    s->GetComponent<eng::render::MeshRenderer>()->setSharedMaterial(
        std::make_shared<eng::render::Material>());
    s->moonTintColor = {0.2f, 0.3f, 0.4f, 1.0f};
    animator->eclipse = 2.0f; // clamped to 1
    h.frame();
    // At full eclipse the alpha comes to 0.5 although the tint's own alpha is 1, while the red is
    // taken over unchanged.
    EXPECT_FLOAT_EQ(s->GetComponent<eng::render::MeshRenderer>()->sharedMaterial()->color().a, 0.5f);
    EXPECT_FLOAT_EQ(s->GetComponent<eng::render::MeshRenderer>()->sharedMaterial()->color().r, 0.2f);
}

TEST_F(ZMMoonSceneManagerTest, TheLastEventReturnsToTheGameAndClearsTheRushContent) {
    auto* rushGo = eng::GameObject::Create("RushScene");
    rushGo->AddComponent<ZMCoinRushSceneManager>();
    // These references turn empty when their objects are destroyed, so they can be asked
    // afterwards, which a plain pointer does not allow.
    auto rushRef = rushGo->ref(), moonRef = moon->gameObject().ref();
    // Sent by name to the animator's object, standing in for the event at the end of the
    // animation.
    animator->gameObject().SendMessage("TriggerAnimationComplete");
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Game);
    h.frame();
    // The state has changed already but the rush content outlasts this frame; it is cleared a
    // moment later, together with the moon.
    EXPECT_TRUE(rushRef);
    h.seconds(0.15f);
    EXPECT_FALSE(rushRef);
    EXPECT_FALSE(moonRef);
}

TEST(ZMMoonFaceAnimationController, TheFaceFollowsItsCurvesAndStopsWithoutEyes) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Face");
    go->SetActive(false);
    auto* f = go->AddComponent<ZMMoonFaceAnimationController>();
    auto* l = eng::GameObject::Create("L");
    auto* r = eng::GameObject::Create("R");
    auto* glow = eng::GameObject::Create("Glow");
    // A scale other than 1 shows that the curve multiplies the glow's own size: 2 x 2 at the
    // curve's end gives 4.
    glow->transform().localScale = glm::vec3(2.0f);
    f->leftEye = eng::Ref<eng::Transform>(&l->transform());
    f->rightEye = eng::Ref<eng::Transform>(&r->transform());
    f->glow = eng::Ref<eng::Transform>(&glow->transform());
    f->eyeScaleCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);
    f->glowCurve = eng::AnimationCurve::Linear(0, 1, 1, 2);
    go->SetActive(true);
    f->RunAnimation();
    // Long enough for the run to reach the end of both curves, where the eye is shut.
    h.seconds(3.2f);
    EXPECT_NEAR(l->transform().localScale.y, 0.0f, 0.02f);
    EXPECT_NEAR(glow->transform().localScale.x, 4.0f, 0.05f);
    f->RunAnimation();
    // Destruction takes effect at the end of a frame, so a few frames are run. The timer must then
    // have stopped, as its next step would have no left eye to scale.
    eng::Destroy(l);
    h.frames(3);
    EXPECT_FALSE(f->animationTimer->IsRunning());
}

} // namespace
