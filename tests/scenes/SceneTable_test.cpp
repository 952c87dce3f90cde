// The scene table's start-up wiring: the game's screen classes are known by name before any scene loads.
#include <gtest/gtest.h>

#include <typeindex>

#include "eng/scene.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMCountdownScreen.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "game/screens/ZMSettingsScreen.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

TEST(SceneTable, RegisteringTheScenesMakesEveryScreenClassKnownByName) {
    testing_support::Harness h;
    screen_types::clear(); // as at start-up: nothing but the framework's own classes
    ASSERT_FALSE(screen_types::find("ZMPauseScreen").has_value());
    zumi::registerScenes();
    const std::vector<std::pair<std::string, std::type_index>> classes = {
        {"ZMCountdownScreen", typeid(ZMCountdownScreen)},
        {"ZMEndScreenOverlay", typeid(ZMEndScreenOverlay)},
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
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(*found, type) << name;
    }
}
