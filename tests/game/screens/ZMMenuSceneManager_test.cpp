// The menu scene's listener that lets go of the state changes from inside its own handler.
#include <gtest/gtest.h>

#include "framework/ZMGameStateManager.hpp"
#include "game/screens/ZMMenuSceneManager.hpp"
#include "support/harness.hpp"

// The sizes are compared with one taken before the component exists, so the test holds whatever
// else already listens: before + 1 once AddComponent returns, with no frame run, and before again
// after the change to Game.
TEST(ZMMenuSceneManager, LetsGoOfTheStateChangesOnceTheGameBegins) {
    testing_support::Harness h;
    const std::size_t before = ZMGameStateManager::OnGameStateChange.size();
    auto* m = eng::GameObject::Create("MenuSceneManager")->AddComponent<ZMMenuSceneManager>();
    EXPECT_EQ(ZMGameStateManager::OnGameStateChange.size(), before + 1);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_TRUE(m->IsListening());
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_FALSE(m->IsListening());
    EXPECT_EQ(ZMGameStateManager::OnGameStateChange.size(), before);
    // Neither a return to Menu nor the destruction may move the count again: the component does
    // not subscribe anew after letting go.
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    eng::Destroy(&m->gameObject());
    h.frame();
    EXPECT_EQ(ZMGameStateManager::OnGameStateChange.size(), before);
}

TEST(ZMMenuSceneManager, ListenersAfterItStillHearTheChangeThatMadeItLetGo) {
    testing_support::Harness h;
    eng::GameObject::Create("MenuSceneManager")->AddComponent<ZMMenuSceneManager>();
    int heard = 0;
    // Added after the component, so it stands behind the listener that removes itself during the
    // same raise. If that removal shifted the list under the running loop, this one would be
    // skipped and heard would stay 0.
    const auto id = ZMGameStateManager::OnGameStateChange.add([&](ZMGameState) { ++heard; });
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_EQ(heard, 1);
    // The lambda holds a reference to the local heard, so it has to leave the static event before
    // the test returns.
    ZMGameStateManager::OnGameStateChange.remove(id);
}
