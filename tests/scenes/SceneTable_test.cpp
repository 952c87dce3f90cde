// The scene table's start-up wiring: the game's screen classes are known by name before any scene loads,
// and the table knows its development scenes from their registrations.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

#include "eng/scene.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMCountdownScreen.hpp"
#include "game/screens/ZMEndScreen.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameOverOverlay.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "game/screens/ZMSettingsScreen.hpp"
#include "scenes/DiagnosticsScenes.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/PauseScreenScenes.hpp"
#include "scenes/SceneTable.hpp"
#include "scenes/ScreenScenes.hpp"
#include "scenes/StartupScenes.hpp"
#include "support/harness.hpp"

// Screen names live in a process-wide table, so the test empties it before registering. Without
// that, entries left by an earlier test in the same program could satisfy the lookups below even
// if registerScenes added nothing.
TEST(SceneTable, RegisteringTheScenesMakesEveryScreenClassKnownByName) {
    testing_support::Harness h;
    screen_types::clear(); // as at start-up: nothing but the framework's own classes
    // Fatal on purpose: if the name were still known here, finding it later would say nothing
    // about registerScenes.
    ASSERT_FALSE(screen_types::find("ZMPauseScreen").has_value());
    zumi::registerScenes();
    // Each name is paired with the typeid of its class, so a name bound to the wrong class fails
    // just as a missing one does.
    const std::vector<std::pair<std::string, std::type_index>> classes = {
        {"ZMCountdownScreen", typeid(ZMCountdownScreen)},
        {"ZMEndScreen", typeid(ZMEndScreen)},
        {"ZMEndScreenOverlay", typeid(ZMEndScreenOverlay)},
        {"ZMGameOverOverlay", typeid(ZMGameOverOverlay)},
        {"ZMGameUIScreen", typeid(ZMGameUIScreen)},
        {"ZMMainMenuScreen", typeid(ZMMainMenuScreen)},
        {"ZMPauseScreen", typeid(ZMPauseScreen)},
        {"ZMQuitGameModal", typeid(ZMQuitGameModal)},
        {"ZMRestartLivesModal", typeid(ZMRestartLivesModal)},
        {"ZMSelectLanguageModal", typeid(ZMSelectLanguageModal)},
        {"ZMSettingsScreen", typeid(ZMSettingsScreen)},
        {"BRVScreen", typeid(BRVScreen)},
        {"BRVModal", typeid(BRVModal)},
    };
    for (const auto& [name, type] : classes) {
        const auto found = screen_types::find(name);
        // Must stay an ASSERT: the next line dereferences the optional, which is undefined
        // behaviour when it is empty.
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(*found, type) << name;
    }
}

TEST(SceneTable, TheDevelopmentScenesAreTheOnesTheDevelopmentRegistrationsAdd) {
    testing_support::Harness h;
    EXPECT_TRUE(zumi::developmentScenes().empty()) << "nothing registered yet";
    zumi::registerScenes();
    // A copy, not a reference, so it still holds the first registration's list when the second one
    // is compared with it at the end.
    const std::vector<std::string> found = zumi::developmentScenes();
    // Each name is looked up in the list and through the predicate, so the two queries cannot
    // drift apart unnoticed.
    for (const char* name : {pause_scenes::kPauseToggle, diagnostics_scenes::kDiagnostics}) {
        EXPECT_NE(std::find(found.begin(), found.end(), name), found.end()) << name;
        EXPECT_TRUE(zumi::isDevelopmentScene(name)) << name;
    }
    // The scenes the game itself loads are not development scenes.
    std::vector<std::string> game = {startup_scenes::kEntry, startup_scenes::kLoading, game_scene::kName};
    // Taken from the screen list itself, so a screen added there is checked here without editing
    // this test.
    for (const auto& s : screen_scenes::All())
        game.push_back(s.scene);
    for (const auto& name : game) {
        // Checked alongside the next line because isDevelopmentScene also answers false for an
        // unknown name; a misspelt or dropped scene would otherwise pass.
        EXPECT_TRUE(eng::scene::isRegistered(name)) << name;
        EXPECT_FALSE(zumi::isDevelopmentScene(name)) << name;
    }
    EXPECT_FALSE(zumi::isDevelopmentScene("NoSuchScene"));
    // In build-index order, each registered once; a second registration of the table keeps them.
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_LT(eng::scene::buildIndexOf(found[i - 1]), eng::scene::buildIndexOf(found[i]));
    zumi::registerScenes();
    // Vector equality covers length and order, so a scene listed twice or moved by the second call
    // fails.
    EXPECT_EQ(zumi::developmentScenes(), found);
}
