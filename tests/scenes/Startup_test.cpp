// The game from launch, headless on the virtual clock: the entry scene, the loading scene with its
// screens, the game scene, the Loading state and the menu one second after the load; then Play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppScript.hpp"
#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "framework/BRVApplication.hpp"
#include "framework/BRVMemoryManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMLoadingScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/SceneTable.hpp"
#include "scenes/ScreenScenes.hpp"
#include "scenes/StartupScenes.hpp"
#include "support/harness.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

// The game from launch, its scene loads and state changes noted.
struct Launch : test_player::Launch {
    std::vector<std::string> loads; // scene loads in order, with the time they were built
    std::vector<float> loadTimes;
    std::vector<ZMGameState> states;
    eng::Subscription loaded, changed;
    Launch() : test_player::Launch({.load = false}) {
        loaded = eng::subscribe(eng::scene::loadedEvent(), [this](eng::Scene& s, eng::scene::LoadMode) {
            loads.push_back(s.name);
            loadTimes.push_back(eng::time::time());
        });
        changed = eng::subscribe(ZMGameStateManager::OnGameStateChange,
                                 [this](ZMGameState s) { states.push_back(s); });
        load();
    }
    float timeOf(const std::string& scene) const {
        for (std::size_t i = 0; i < loads.size(); ++i)
            if (loads[i] == scene) return loadTimes[i];
        return -1.0f;
    }
    // Steps until the state is Menu, at most `limit` seconds.
    void untilMenu(float limit = 10.0f) { until(ZMGameStateManager::IsMenu, limit); }
};

TEST(Startup, TheSceneTableRunsEntryLoadingGameThenTheScreensAndTheRunStartsOnTheEntry) {
    testing_support::Harness h;
    zumi::registerScenes();
    EXPECT_EQ(zumi::firstScene(), startup_scenes::kEntry);
    EXPECT_EQ(eng::scene::nameOfBuildIndex(0), "Entry");
    EXPECT_EQ(eng::scene::nameOfBuildIndex(1), "LoadingScreen");
    EXPECT_EQ(eng::scene::nameOfBuildIndex(2), "Main");
    EXPECT_EQ(eng::scene::nameOfBuildIndex(3), "CoinRush");
    for (const auto& s : screen_scenes::All())
        EXPECT_GT(eng::scene::buildIndexOf(s.scene), 3) << s.scene;
}

TEST(Startup, FromLaunchTheEntryLoadsTheLoadingSceneThenTheScreensThenTheGameSceneThenTheMenu) {
    Launch l;
    l.untilMenu();
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    ASSERT_GE(l.loads.size(), 3u);
    EXPECT_EQ(l.loads[0], "Entry");
    EXPECT_EQ(l.loads[1], "LoadingScreen");
    // 0.1 s after the entry screen's first frame.
    EXPECT_GE(l.timeOf("LoadingScreen") - l.timeOf("Entry"), 0.1f);
    EXPECT_LE(l.timeOf("LoadingScreen") - l.timeOf("Entry"), 0.1f + 2.5f / 60.0f);
    for (const auto& s : screen_scenes::All())
        EXPECT_LT(l.timeOf(s.scene), l.timeOf("Main")) << s.scene << " before the game scene";
    EXPECT_EQ(l.loads.back(), "Main");
    // The menu comes one second (scaled game time) after the game scene has loaded; no Loading event.
    EXPECT_NEAR(eng::time::time() - l.timeOf("Main"), 1.0f, 2.0f / 60.0f);
    EXPECT_EQ(l.states, std::vector<ZMGameState>{ZMGameState::Menu});
    EXPECT_TRUE(l.h.logged("LOADING COMPLETE"));
    EXPECT_FALSE(l.h.logged("TEMPLATE IS NULL")) << "every pool the loading screen fills has its template";
    EXPECT_FALSE(l.h.logged("is needed in the scene, but there is none"));
    EXPECT_EQ(eng::FindObjectOfType<ZMLoadingScreen>(), nullptr)
        << "the loading screen goes at the hand-over";
    // The application's persistent instances, placed in the entry scene, live on in the game.
    EXPECT_NE(eng::FindObjectOfType<BRVApplication>(), nullptr);
    EXPECT_NE(eng::FindObjectOfType<BRVMemoryManager>(), nullptr);
    ZMMainMenuScreen* menu = BRVUI::GetScreen<ZMMainMenuScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsVisible());
}

TEST(Startup, PressingPlayInTheMenuStartsAGame) {
    Launch l;
    l.untilMenu();
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    EXPECT_EQ(app_script::Press("Play"), "");
    l.h.frames(5);
    EXPECT_TRUE(ZMGameStateManager::IsGame());
    EXPECT_FALSE(BRVUI::GetScreen<ZMMainMenuScreen>()->IsVisible());
}

} // namespace
