// The one reset of every game static: each hub sampled here, from every layer, is back at its start
// state after it, whatever a run left in it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "diagnostics/DeviceLog.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/BRVApplication.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTime.hpp"
#include "framework/Singleton.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/UIController.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/world/ZMCoinRushManager.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "scenes/GameStatics.hpp"
#include "scenes/SceneTable.hpp"
#include "services/Notify/Manager.hpp"
#include "services/Share/BRVShare.hpp"
#include "services/publisher/Fernhub.hpp"
#include "support/harness.hpp"

namespace {

// One row of the table: a way to disturb a piece of static state and a way to ask whether it is
// back. The two must speak of the same state, or the test's check between them fails.
struct Hub {
    const char* name;
    std::function<void()> dirty; // leaves the hub as a run might
    std::function<bool()> clean; // whether it is at its start state
};

// Built on the first call and shared by the three passes of the test. The lambdas capture nothing,
// so the disturbed state lives in the hubs alone. A new hub is covered by adding one row.
const std::vector<Hub>& hubs() {
    static const std::vector<Hub> table = {
        {"the scene table's development scenes", [] { zumi::registerScenes(); },
         [] { return zumi::developmentScenes().empty(); }},
        {"BRVApplication events and flags",
         [] {
             // An empty handler is enough, since the row asks only whether the event has any
             // listeners.
             BRVApplication::OnApplicationWillEnterBackground.add([] {});
             BRVApplication::inBackground = true;
         },
         [] {
             // Joined by and, so one leftover makes the hub unclean, while after the reset both
             // the listeners and the flag must be back.
             return BRVApplication::OnApplicationWillEnterBackground.empty() && !BRVApplication::inBackground;
         }},
        {"BRVGameEventManager events", [] { BRVGameEventManager::GameOver.add([] {}); },
         [] { return BRVGameEventManager::GameOver.empty(); }},
        {"BRVTime pause flag", [] { BRVTime::IsPaused = true; }, [] { return !BRVTime::IsPaused; }},
        {"ZMStats actions", [] { ZMStats::SessionStartAction = "replay"; },
         [] { return ZMStats::SessionStartAction == "play"; }},
        {"UIController events", [] { UIController::OnQuitButtonPressed.add([] {}); },
         [] { return UIController::OnQuitButtonPressed.empty(); }},
        {"the modal count", [] { BRVModal::modalDisplayCount = 3; },
         [] { return BRVModal::modalDisplayCount == 0; }},
        {"Analytics counters",
         [] {
             BRV::Analytics::Manager::eventsLogged = 4;
             BRV::Analytics::Manager::lastEventName = "game_end";
         },
         [] {
             return BRV::Analytics::Manager::eventsLogged == 0 &&
                    BRV::Analytics::Manager::lastEventName.empty();
         }},
        {"Notify list and flags",
         [] {
             // Goes through the manager's own calls instead of writing its fields. The row then
             // wants the flag down and the list empty.
             BRV::Notify::Manager::Init();
             BRV::Notify::Manager::Test();
         },
         [] { return !BRV::Notify::Manager::Initialised && BRV::Notify::Manager::Notifications.empty(); }},
        {"QXGameManager events and flags",
         [] {
             QXGameManager::OnShapeBounced.add([] {});
             // This flag starts out true, so the disturbed value is false, the reverse of most
             // flags in the table.
             QXGameManager::isFirstPlay = false;
             QXGameManager::PerfectBounceCount = 7;
         },
         [] {
             return QXGameManager::OnShapeBounced.empty() && QXGameManager::isFirstPlay &&
                    QXGameManager::PerfectBounceCount == 0;
         }},
        {"the game state",
         [] {
             ZMGameStateManager::OnGameStateChange.add([](ZMGameState) {});
             // Written directly and not through SetGameState, so the row disturbs just the
             // listener list and the stored state.
             ZMGameStateManager::currentGameState = ZMGameState::Game;
         },
         [] {
             // The start state is Loading, not Menu.
             return ZMGameStateManager::OnGameStateChange.empty() &&
                    ZMGameStateManager::currentGameState == ZMGameState::Loading;
         }},
        {"tutorial flags", [] { ZMTutorialManager::fireballTutorialComplete = true; },
         [] { return !ZMTutorialManager::fireballTutorialComplete; }},
        {"turbo",
         [] {
             ZMTurboManager::TurboMode = true;
             ZMTurboManager::OnTurboModeActivated.add([] {});
         },
         [] { return !ZMTurboManager::TurboMode && ZMTurboManager::OnTurboModeActivated.empty(); }},
        {"mask manager", [] { ZMMaskManager::SummonCount = 2; },
         [] { return ZMMaskManager::SummonCount == 0; }},
        {"coin rush",
         [] {
             ZMCoinRushManager::RushCoinsCollected = 9;
             // What the formation contains is of no account, only that the list is no longer
             // empty.
             ZMCoinRushManager::CoinRushFormations().push_back(
                 ZMCoinRushFormation::CreateWithDataList({0, 0, 1, 0}));
         },
         [] {
             return ZMCoinRushManager::RushCoinsCollected == 0 &&
                    ZMCoinRushManager::CoinRushFormations().empty();
         }},
        {"sharing", [] { BRVShare::shareCallback = [](bool, const std::string&) {}; },
         [] { return !BRVShare::shareCallback; }},
        {"publisher", [] { Fernhub::SelectPlatform("ios"); },
         [] { return Fernhub::SelectedPlatform() == "editor"; }},
        {"device logs", [] { BRV::Dbg::DeviceLog::GetDeviceLog(5); },
         [] { return BRV::Dbg::DeviceLog::Count() == 0; }},
    };
    return table;
}

} // namespace

// Disturbs all hubs first and resets once, so a single call has to restore the whole table, also
// when everything is dirty together.
TEST(GameStatics, EveryHubIsBackAtItsStartAfterTheReset) {
    testing_support::Harness h;
    for (const auto& hub : hubs())
        hub.dirty();
    // Keeps the last loop from passing for nothing: a row whose dirty step changed nothing would
    // look restored without any reset. Both loops use EXPECT, so one run names every failing hub.
    for (const auto& hub : hubs())
        EXPECT_FALSE(hub.clean()) << hub.name << " was not left dirty";
    ResetGameStatics();
    for (const auto& hub : hubs())
        EXPECT_TRUE(hub.clean()) << hub.name;
}

namespace {
// A singleton type private to this file, so no game object can already stand as its instance.
struct Probe : Singleton<Probe> {};
} // namespace

// Tells a cached instance from a fresh lookup by having two candidates, of which only the second
// is active.
TEST(GameStatics, TheResetForgetsCachedSingletons) {
    testing_support::Harness h;
    auto* first = eng::GameObject::Create("first")->AddComponent<Probe>();
    // This first request is what puts the instance in the cache, so it has to come before the
    // second one is created.
    ASSERT_EQ(Probe::Instance(), first);
    first->gameObject().SetActive(false); // still the cached one until it is forgotten
    auto* second = eng::GameObject::Create("second")->AddComponent<Probe>();
    // An active candidate now exists, yet the answer is still the inactive first one, which shows
    // that it comes from the cache.
    EXPECT_EQ(Probe::Instance(), first);
    ResetGameStatics();
    // With the cache forgotten the lookup runs anew, passes over the inactive first object and
    // finds the second.
    EXPECT_EQ(Probe::Instance(), second);
}
