// The game-over camera's rise and its return to its resting place when the coin rush begins.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/screens/ZMGameOverTransitionCamera.hpp"
#include "support/harness.hpp"

namespace {
// Checks a camera that rises from a fixed resting place at y 9.8 to y 10.5 and is put back there
// when the coin rush begins. makeCamera stands it at (1, 2, 3), far from both, so a test can tell
// whether the component has moved it yet.
ZMGameOverTransitionCamera* makeCamera() {
    auto* go = eng::GameObject::Create("GameOverCamera");
    go->transform().localPosition = glm::vec3(1, 2, 3); // the scene's place is not read
    return go->AddComponent<ZMGameOverTransitionCamera>();
}
} // namespace

TEST(ZMGameOverTransitionCamera, TheCoinRushPutsItBackAtItsFixedRestingPlace) {
    testing_support::Harness h;
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    ZMGameOverTransitionCamera* c = makeCamera();
    EXPECT_EQ(c->defaultPosition, glm::vec3(22.0f, 9.8f, -22.0f));
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_EQ(c->transform().localPosition, glm::vec3(1, 2, 3));
    ZMGameStateManager::SetGameState(ZMGameState::CoinRush);
    EXPECT_EQ(c->transform().localPosition, glm::vec3(22.0f, 9.8f, -22.0f));
}

TEST(ZMGameOverTransitionCamera, TriggerRisesToEndYWithAQuadraticEaseIn) {
    testing_support::Harness h;
    ZMGameOverTransitionCamera* c = makeCamera();
    c->Trigger();
    h.seconds(0.25f);
    // Halfway through a rise of 0.5 s the eased progress is 0.5 * 0.5 = 0.25, so y is about 9.8 +
    // 0.175 = 9.975.
    EXPECT_NEAR(c->transform().localPosition.y, 9.8f + 0.7f * 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(c->transform().localPosition.x, 22.0f);
    h.seconds(0.3f);
    EXPECT_NEAR(c->transform().localPosition.y, 10.5f, 1e-4f);
    EXPECT_FLOAT_EQ(c->transform().localPosition.z, -22.0f);
}

TEST(ZMGameOverTransitionCamera, TheDelayedTriggerWaitsInGameTime) {
    testing_support::Harness h;
    ZMGameOverTransitionCamera* c = makeCamera();
    eng::time::setTimeScale(0.5f);
    c->gameObject().SendMessage("TriggerWithDelay", 0.5f);
    // At half speed the 0.5 s delay lasts 1 s on the harness clock, so nothing has moved after 0.9
    // s.
    h.seconds(0.9f);
    EXPECT_EQ(c->transform().localPosition, glm::vec3(1, 2, 3));
    h.seconds(0.7f);
    // Reached after 1.6 s: 1 s of delay and 0.5 s of rise. The rise is not slowed by the time
    // scale, or it would end only at 2 s.
    EXPECT_NEAR(c->transform().localPosition.y, 10.5f, 1e-4f);
}
