/*
 * Drives the static game-state manager through real state changes and checks what each one leaves
 * behind: the current and previous state, the log lines, and the calls to listeners. The same
 * changes then drive two kinds of controller, one that switches a component's enabled flag and one
 * that deactivates its whole object after a delay. All of them hang on the shared
 * OnGameStateChange event, so a test that adds a listener by hand also takes it off again. The
 * order of creating an object, setting its fields and changing state matters throughout, because
 * controllers also act on the state they wake up in.
 */
#include "framework/ZMGameStateManager.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

#include <vector>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"
#include "game/core/ZMComponentController.hpp"
#include "game/core/ZMSceneObjectController.hpp"

namespace {

class GameStateTest : public ::testing::Test {
  protected:
    testing_support::Harness h;
};

TEST_F(GameStateTest, StartsLoadingWithEveryStateActive) {
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Loading);
    EXPECT_EQ(ZMGameStateManager::PreviousGameState(), ZMGameState::None);
    EXPECT_FALSE(ZMGameStateManager::IsGame());
    EXPECT_FALSE(ZMGameStateManager::IsMenu());
    // While the state is Loading, IsActiveState answers true for each value from 0 to 6, which is
    // what keeps state-bound components switched on during loading.
    for (int s = 0; s <= 6; ++s)
        EXPECT_TRUE(ZMGameStateManager::IsActiveState(static_cast<ZMGameState>(s)));
}

TEST_F(GameStateTest, ChangeLogsRemembersAndRaisesWithNewStateVisible) {
    std::vector<ZMGameState> seen;
    // Both start as None, a value neither expectation accepts, so a listener that never ran would
    // fail the test.
    ZMGameState readDuring = ZMGameState::None, prevDuring = ZMGameState::None;
    auto id = ZMGameStateManager::OnGameStateChange.add([&](ZMGameState s) {
        seen.push_back(s);
        readDuring = ZMGameStateManager::GameState();
        // Read inside the listener to pin the order of a change: current and previous state are
        // both stored before the event is raised.
        prevDuring = ZMGameStateManager::PreviousGameState();
    });
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_EQ(seen, std::vector<ZMGameState>{ZMGameState::Menu});
    EXPECT_EQ(readDuring, ZMGameState::Menu);
    EXPECT_EQ(prevDuring, ZMGameState::Loading);
    EXPECT_TRUE(eng::log::capturedContains("GameState Loading => Menu"));
    EXPECT_TRUE(ZMGameStateManager::IsMenu());
    EXPECT_FALSE(ZMGameStateManager::IsActiveState(ZMGameState::Game));
    // The lambda holds references to this test's locals, so it has to leave the static event
    // before they go out of scope.
    ZMGameStateManager::OnGameStateChange.remove(id);
}

TEST_F(GameStateTest, SameStateDoesNothing) {
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    // The change into Game above logs its own lines; clearing them makes the counts below cover
    // the repeated call alone.
    eng::log::clearCaptured();
    int calls = 0;
    auto id = ZMGameStateManager::OnGameStateChange.add([&](ZMGameState) { ++calls; });
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(testing_support::countLogged("GameState"), 0);
    EXPECT_EQ(testing_support::countLogged("SetIconSize"), 0);
    // A repeated set must not shift Game into the previous state, so Loading is still remembered.
    EXPECT_EQ(ZMGameStateManager::PreviousGameState(), ZMGameState::Loading);
    ZMGameStateManager::OnGameStateChange.remove(id);
}

// Four changes give four log lines: Menu is Large, Game Small, CoinRush Small, Menu Large.
// CoinRush logs Small again although the size was already small, so the line follows each change
// of state and not each change of size.
TEST_F(GameStateTest, IconSizeIsLargeExactlyOnEntriesIntoMenu) {
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    ZMGameStateManager::SetGameState(ZMGameState::CoinRush);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_EQ(testing_support::countLogged("Fernhub: SetIconSize(Large)"), 2);
    EXPECT_EQ(testing_support::countLogged("Fernhub: SetIconSize(Small)"), 2);
}

TEST_F(GameStateTest, ListenerRemovingItselfLeavesTheRaiseComplete) {
    std::vector<int> order;
    // Declared before the add because the lambda captures it by reference and reads the id at
    // raise time, when the assignment has been made.
    eng::ListenerId first = 0;
    first = ZMGameStateManager::OnGameStateChange.add([&](ZMGameState) {
        order.push_back(1);
        ZMGameStateManager::OnGameStateChange.remove(first);
    });
    auto second = ZMGameStateManager::OnGameStateChange.add([&](ZMGameState) { order.push_back(2); });
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    // The first raise gives 1 and then 2, although listener 1 leaves in the middle of it; the
    // second raise reaches listener 2 alone.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
    ZMGameStateManager::OnGameStateChange.remove(second);
}

// An empty behaviour is target enough, since the controller works on nothing but its enabled flag.
class Switchable : public eng::Behaviour {};
class SwitchableController : public ZMComponentController<Switchable> {};

TEST_F(GameStateTest, ComponentControllerOnInLoadingAndItsStateOnly) {
    auto* go = eng::GameObject::Create("C");
    auto* target = go->AddComponent<Switchable>();
    auto* ctl = go->AddComponent<SwitchableController>();
    ctl->activeState = ZMGameState::Menu; // set after creation: loading counts as active anyway
    EXPECT_TRUE(target->enabled());
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_TRUE(target->enabled());
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_FALSE(target->enabled());
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_TRUE(target->enabled());
    EXPECT_EQ(ctl->component(), target);
}

// No state change follows the creation, so the flag can only have been switched off by the
// controller applying the current Menu state as it wakes.
TEST_F(GameStateTest, ComponentControllerAppliesCurrentStateAtCreation) {
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    auto* go = eng::GameObject::Create("C");
    auto* target = go->AddComponent<Switchable>();
    go->AddComponent<SwitchableController>(); // activeState Game
    EXPECT_FALSE(target->enabled());
}

// The state changes run while the controller has no target, so its handler has to cope with a null
// component. Adding a Switchable afterwards does not repair the link.
TEST_F(GameStateTest, ComponentControllerWithoutTargetStaysSilent) {
    auto* go = eng::GameObject::Create("C");
    auto* ctl = go->AddComponent<SwitchableController>();
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    go->AddComponent<Switchable>();
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_EQ(ctl->component(), nullptr); // looked up once, at creation
}

TEST_F(GameStateTest, ControllerUnsubscribesWhenDestroyed) {
    auto* go = eng::GameObject::Create("C");
    go->AddComponent<Switchable>();
    go->AddComponent<SwitchableController>();
    const auto before = ZMGameStateManager::OnGameStateChange.size();
    eng::Destroy(go);
    // The count is read after a frame has been stepped, so the unsubscribing need not happen
    // inside the Destroy call itself.
    eng::stepFrame();
    EXPECT_EQ(ZMGameStateManager::OnGameStateChange.size(), before - 1);
    // Raises the event once more with the controller gone; a listener left behind would run on a
    // destroyed object.
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
}

// Adds a builder for an object that carries a scene object controller. The tests read the object's
// own active flag, which the builder never touches, so a false value comes from the controller.
class SceneObjectControllerTest : public GameStateTest {
  protected:
    ZMSceneObjectController* make(ZMGameState active, float delay = 1.0f) {
        // Values of a scene component are set before it wakes: build it on an inactive object.
        holder = eng::GameObject::Create("Holder");
        holder->SetActive(false);
        // As a child of the inactive holder the object is not active in the scene, so the
        // controller does not wake when it is added.
        go = eng::GameObject::Create("Obj", &holder->transform());
        auto* c = go->AddComponent<ZMSceneObjectController>();
        c->activeState = active;
        c->delay = delay;
        // This wakes the controller, which now finds its state and delay already set; with a delay
        // of 0 it can deactivate the object before make() returns.
        holder->SetActive(true);
        return c;
    }
    eng::GameObject* holder = nullptr;
    eng::GameObject* go = nullptr;
};

TEST_F(SceneObjectControllerTest, CreatedDuringLoadingDeactivatesOneSecondLater) {
    make(ZMGameState::Menu);
    EXPECT_TRUE(go->activeSelf());
    // At 60 frames a second, 55 frames are about 0.92 s and the 65 reached below about 1.08 s, on
    // either side of the one-second delay.
    eng::stepFrames(55);
    EXPECT_TRUE(go->activeSelf());
    eng::stepFrames(10);
    EXPECT_FALSE(go->activeSelf());
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(SceneObjectControllerTest, DelayStandsStillAtTimeScaleZero) {
    make(ZMGameState::Menu);
    eng::time::setTimeScale(0.0f);
    // Two seconds of frames pass, twice the delay, but no scaled time, so the countdown has not
    // moved when the scale returns to 1.
    eng::stepFrames(120);
    EXPECT_TRUE(go->activeSelf());
    eng::time::setTimeScale(1.0f);
    eng::stepFrames(70);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SceneObjectControllerTest, ZeroDelayDeactivatesAtOnce) {
    make(ZMGameState::Menu, 0.0f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SceneObjectControllerTest, ReturnOfItsStateCancelsThePendingDeactivation) {
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    make(ZMGameState::Game);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    eng::stepFrames(30);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    // With the 30 frames before, 90 have passed since Game was left, or 1.5 s. A countdown that
    // was merely hidden and not cancelled would have ended by now.
    eng::stepFrames(60);
    EXPECT_TRUE(go->activeSelf());
}

// The component controller treats Loading as active for any state; this one compares states alone,
// so an object meant for Game stays off when Loading returns.
TEST_F(SceneObjectControllerTest, LoadingIsNotSpecialForTheSceneObjectController) {
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    make(ZMGameState::Game, 0.0f);
    EXPECT_FALSE(go->activeSelf());
    ZMGameStateManager::SetGameState(ZMGameState::Loading);
    EXPECT_FALSE(go->activeSelf());
}

} // namespace
