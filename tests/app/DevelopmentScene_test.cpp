// --dev --scene NAME: the development scene opens over the menu of a game started as always, once, and
// its components work with the game's services and screens around them.
#include "app/DevelopmentScene.hpp"

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/InfoDump.hpp"
#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/BRVTime.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/QVPauseButton.hpp"
#include "game/screens/ZMCountdownScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "scenes/DiagnosticsScenes.hpp"
#include "scenes/PauseScreenScenes.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

// The game from launch with --dev, the development scene set to open at the menu.
struct Launch : test_player::Launch {
    eng::Subscription opener;

    explicit Launch(const std::string& scene)
        : test_player::Launch(
              {.data = "development-scene", .perTest = true, .development = true, .load = false}) {
        opener = development_scene::OpenAtMenu(scene);
        load();
    }
    static bool menu() { return ZMGameStateManager::IsMenu() && BRVUI::IsScreenVisible<ZMMainMenuScreen>(); }
};

TEST(DevelopmentScene, OpensOnceOverTheMenuAndItsPanelsRun) {
    Launch run(diagnostics_scenes::kDiagnostics);
    ASSERT_TRUE(run.until(
        [] { return ZMGameStateManager::GameState() == ZMGameState::Loading && eng::scene::byName("Main"); },
        10.0f));
    EXPECT_EQ(eng::scene::byName(diagnostics_scenes::kDiagnostics), nullptr) << "opened before the menu";
    ASSERT_TRUE(run.until(Launch::menu, 10.0f)) << "the menu never came";
    run.h.frames(3);
    ASSERT_NE(eng::scene::byName(diagnostics_scenes::kDiagnostics), nullptr);
    EXPECT_EQ(Launch::traced("scene load DiagnosticsTest additive"), 1);
    EXPECT_TRUE(run.h.logged("development scene DiagnosticsTest opens over the menu"));
    // Its panels and the label's dump ran; the menu kept its screens.
    EXPECT_TRUE(run.h.logged("Rect[Start] = (-540,-960)(1080,1920)"));
    EXPECT_EQ(testing_support::countLogged("BVUICountingText@ SetProgress ((float)arg,  )"), 1);
    EXPECT_TRUE(Launch::menu()) << "the menu's screen went away under the development scene";
    // The menu again later (a game and back) does not open it a second time.
    ZMGameStateManager::OnGameStateChange.raise(ZMGameState::Menu);
    run.h.frames(3);
    EXPECT_EQ(Launch::traced("scene load DiagnosticsTest additive"), 1);
}

TEST(DevelopmentScene, ThePauseToggleOverTheMenuDrivesTheGamesOwnPauseScreens) {
    Launch run(pause_scenes::kPauseToggle);
    ASSERT_TRUE(run.until(Launch::menu, 20.0f)) << "the menu never came";
    run.h.frames(3);
    ASSERT_NE(eng::scene::byName(pause_scenes::kPauseToggle), nullptr);
    // One pause menu and one countdown: the game's, not a second copy stacked over them.
    EXPECT_EQ(eng::FindObjectsOfType<ZMPauseScreen>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<ZMCountdownScreen>().size(), 1u);
    auto* toggle = eng::FindObjectOfType<QVPauseButton>();
    ASSERT_NE(toggle, nullptr);
    auto* pause = BRVUI::GetScreen<ZMPauseScreen>();
    ASSERT_NE(pause, nullptr);
    toggle->GetComponent<eng::ui::Button>()->onClick.raise();
    run.h.frames(2);
    EXPECT_TRUE(pause->IsVisible());
    EXPECT_TRUE(BRVTime::IsPaused);
    toggle->GetComponent<eng::ui::Button>()->onClick.raise();
    run.h.frames(2);
    EXPECT_FALSE(pause->IsVisible());
    EXPECT_TRUE(BRVUI::IsScreenVisible<ZMCountdownScreen>());
    EXPECT_TRUE(run.until([] { return !BRVTime::IsPaused; }, 6.0f)) << "the countdown never resumed";
    EXPECT_TRUE(Launch::menu());
}

} // namespace
