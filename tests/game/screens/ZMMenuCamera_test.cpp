// The island camera's zoom and its return whenever the menu is left.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/screens/ZMMenuCamera.hpp"
#include "support/harness.hpp"

namespace {
// Drives the camera through the states and zooms a menu would put it through, on the harness's
// virtual time. makeCamera places the object before it adds the component. The first frame then
// records that place as the start, and Zoom and the state changes work from it.
ZMMenuCamera* makeCamera(glm::vec3 at, glm::vec3 zoom) {
    auto* go = eng::GameObject::Create("IslandCamera");
    go->transform().localPosition = at;
    auto* c = go->AddComponent<ZMMenuCamera>();
    c->zoomLocalPosition = zoom;
    return c;
}
} // namespace

TEST(ZMMenuCamera, ZoomEasesInToTheOffsetOverItsDuration) {
    testing_support::Harness h;
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    ZMMenuCamera* c = makeCamera({0, 5, -10}, {0, 0, 8});
    h.frame();
    EXPECT_EQ(c->startLocalPosition, glm::vec3(0, 5, -10));
    c->Zoom(0.0f);
    h.seconds(0.5f);
    // The ease is cubic at the start: half way through, 0.5 cubed is 0.125, so z is -10 + 8 *
    // 0.125 = -9.
    EXPECT_NEAR(c->transform().localPosition.z, -10.0f + 8.0f * 0.125f, 0.05f);
    h.seconds(0.6f);
    EXPECT_EQ(c->transform().localPosition, glm::vec3(0, 5, -2));
}

TEST(ZMMenuCamera, TheDelayedZoomWaitsInGameTime) {
    testing_support::Harness h;
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    ZMMenuCamera* c = makeCamera({0, 0, 0}, {0, 0, 1});
    h.frame();
    eng::time::setTimeScale(0.5f);
    c->Zoom(1.0f);
    h.seconds(1.9f); // 0.95 s of game time
    EXPECT_EQ(c->transform().localPosition, glm::vec3(0.0f));
    // The delay ends at 2.0 s, which leaves 1.2 s for the zoom. At the halved time scale it would
    // be only 0.6 s along.
    h.seconds(1.3f); // the zoom runs its 1 s of (real) timer time
    EXPECT_EQ(c->transform().localPosition, glm::vec3(0, 0, 1));
}

TEST(ZMMenuCamera, AnyStateButMenuPutsItBackAtItsStart) {
    testing_support::Harness h;
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    ZMMenuCamera* c = makeCamera({1, 2, 3}, {0, 0, 5});
    h.frame();
    c->Zoom(0.0f);
    h.seconds(1.1f);
    EXPECT_EQ(c->transform().localPosition, glm::vec3(1, 2, 8));
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_EQ(c->transform().localPosition, glm::vec3(1, 2, 3));
}

TEST(ZMMenuCamera, AStateAppliedAtCreationUsesTheZeroStart) {
    testing_support::Harness h;
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    ZMMenuCamera* c = makeCamera({4, 4, 4}, {0, 0, 1});
    // No frame has run, so the start is still zero and replaces (4, 4, 4).
    EXPECT_EQ(c->transform().localPosition, glm::vec3(0.0f));
}
