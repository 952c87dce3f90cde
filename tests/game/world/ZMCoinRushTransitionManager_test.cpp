/*
 * Tests the move from the game into the coin rush by starting it on a hand-built manager and
 * stepping time through a harness. One trigger starts several things on their own clocks: a copy
 * of the shape flies up, the camera lifts, and a loader adds the rush scene on top. The game state
 * changes only once that scene is in. The tests check positions and state between the expected
 * moments, and cover the cases where no game, no scene or debug mode stops the load.
 */
#include "game/world/ZMCoinRushTransitionManager.hpp"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/ZMGameUIOverlayScreen.hpp"
#include "game/world/ZMGameCoinRushTransitionCamera.hpp"
#include "render/ZMShockwave.hpp"
#include "support/harness.hpp"
#include "tests/framework/ui/screen_helpers.hpp"
#include "world_helpers.hpp"

namespace {

// Holds a camera rig, a manager and one loose shape, with no game behind them. Tests that need a
// running game build a MiniGame on top of this.
class ZMCoinRushTransitionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::resources::registerTemplate("Test/ShapeFacade", [](eng::Transform* parent) {
            auto* go = eng::GameObject::Create("ShapeFacade", parent);
            go->AddComponent<QXShape>();
            return go;
        });
        auto* camGo = eng::GameObject::Create("CameraRig");
        camera = camGo->AddComponent<ZMGameCoinRushTransitionCamera>();
        auto* go = eng::GameObject::Create("GameManagerObject");
        mgr = go->AddComponent<ZMCoinRushTransitionManager>();
        // A straight curve makes the height proportional to time, so the launch test can name the
        // height it expects half a second in.
        mgr->shapeLaunchCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
        mgr->transitionCamera = eng::Ref<ZMGameCoinRushTransitionCamera>(camera);
        shape = eng::GameObject::Create("Shape")->AddComponent<QXShape>();
        shape->facadeTemplate = "Test/ShapeFacade";
    }
    testing_support::Harness h;
    ZMGameCoinRushTransitionCamera* camera = nullptr;
    ZMCoinRushTransitionManager* mgr = nullptr;
    QXShape* shape = nullptr;
};

TEST_F(ZMCoinRushTransitionTest, WithoutAGameTheLaunchPlaysAndNoSceneLoads) {
    // The scene count is taken before the trigger so that the last check compares against it and
    // not against a fixed number.
    const int scenes = eng::scene::count();
    mgr->TriggerTransitionToCoinRush(shape);
    ASSERT_TRUE(mgr->launchedShape);
    eng::GameObject* copy = mgr->launchedShape.get();
    // No frame has run yet, so this is the exact starting place of the flight.
    EXPECT_EQ(copy->transform().position(), glm::vec3(0.0f, -0.5f, -2.1f));
    h.seconds(0.5f);
    // The copy climbs from -0.5 to about 9.5 in half a second, ten units on the straight curve;
    // the tolerance takes up the frame steps.
    EXPECT_NEAR(copy->transform().position().y, 9.5f, 0.4f);
    h.seconds(0.55f);
    EXPECT_FALSE(mgr->launchedShape);
    EXPECT_EQ(eng::scene::count(), scenes);
}

TEST_F(ZMCoinRushTransitionTest, GoingToTheRushHidesTheHintOverlayWithoutItsSlide) {
    auto* overlay = screentest::makeScreen<ZMGameUIOverlayScreen>("GameUIOverlayScreen",
                                                                  {.transition = true, .button = false});
    BRVUI::AddScreen(overlay);
    overlay->Show(true);
    ASSERT_TRUE(overlay->IsVisible());
    mgr->GameToRush();
    // No frame runs between the call and this check, so an overlay that was still sliding out
    // would show up here as visible.
    EXPECT_FALSE(overlay->IsVisible()) << "hidden at once, not at the end of a slide";
}

TEST_F(ZMCoinRushTransitionTest, TheCameraLiftsAfterPointSevenSecondsForHalfASecond) {
    mgr->TriggerTransitionToCoinRush(shape);
    h.seconds(0.65f);
    EXPECT_FLOAT_EQ(camera->transform().localPosition.y, 0.0f);
    h.seconds(0.3f);
    // The lift starts at 0.7 s, so at 0.95 s it is halfway through its half second. It is already
    // above 9.8 of 10.5, which means it starts fast and slows towards the end.
    const float mid = camera->transform().localPosition.y;
    EXPECT_GT(mid, 9.8f);
    EXPECT_LT(mid, 10.5f);
    h.seconds(0.4f);
    EXPECT_FLOAT_EQ(camera->transform().localPosition.y, 10.5f);
    ZMGameStateManager::SetGameState(ZMGameState::CoinRush);
    // The state change alone places the camera, in the same call and without a frame.
    EXPECT_EQ(camera->transform().localPosition, glm::vec3(22.0f, 9.8f, -22.0f));
}

TEST_F(ZMCoinRushTransitionTest, WithAGameTheRushSceneLoadsOnTopAfterItsDelayThenTheStateIsCoinRush) {
    int built = 0;
    eng::scene::registerScene("CoinRush", [&](eng::Scene&) { ++built; });
    worldtest::MiniGame g = worldtest::makeMiniGame();
    ZMGameStateManager::currentGameState = ZMGameState::Game;
    const float start = eng::time::realtimeSinceStartup();
    mgr->TriggerTransitionToCoinRush(g.shape(0));
    // The ball is switched off by the trigger itself, well before the scene is loaded.
    EXPECT_FALSE(g.ball->gameObject().activeSelf());
    ASSERT_NE(eng::FindGameObject("AsyncSceneLoader - CoinRush"), nullptr);
    h.seconds(1.0f);
    EXPECT_EQ(built, 0); // held back until 1.2 s of real time
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Game);
    h.seconds(0.4f);
    EXPECT_EQ(built, 1);
    EXPECT_GE(eng::time::realtimeSinceStartup() - start, 1.2f);
    // The state follows the load: it is still Game at 1.0 s, and at 1.4 s the scene has been built
    // once and the state is CoinRush.
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::CoinRush);
    EXPECT_NE(eng::scene::byName("CoinRush"), nullptr);
    EXPECT_EQ(eng::FindGameObject("AsyncSceneLoader - CoinRush"), nullptr);
}

TEST_F(ZMCoinRushTransitionTest, WithoutARushSceneInTheTableNothingLoadsAndTheStateStays) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    ZMGameStateManager::currentGameState = ZMGameState::Game;
    mgr->TriggerTransitionToCoinRush(g.shape(0));
    h.seconds(2.0f);
    // Two seconds is well past the 1.2 s delay, so the state stays because the lookup failed and
    // not because the load is still waiting.
    EXPECT_TRUE(h.logged("AsyncSceneLoader: no scene named 'CoinRush' to load"));
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Game);
}

TEST_F(ZMCoinRushTransitionTest, DebugModeNeverLoads) {
    bool loaded = false;
    // The scene is registered here so that a load could succeed; only the debug flag is left to
    // hold it back.
    eng::scene::registerScene("CoinRush", [&](eng::Scene&) { loaded = true; });
    worldtest::MiniGame g = worldtest::makeMiniGame();
    mgr->debug = true;
    mgr->TriggerTransitionToCoinRush(g.shape(1));
    h.seconds(2.0f);
    EXPECT_FALSE(loaded);
}

} // namespace
