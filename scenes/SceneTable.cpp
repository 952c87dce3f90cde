// The scene table: every scene of the game with its builder, in build-index order.
#include "scenes/SceneTable.hpp"

#include "eng/scene.hpp"
#include "framework/AwaitedHooks.hpp"
#include "game/core/CoreAwaitedHooks.hpp"
#include "game/screens/ScreenClasses.hpp"
#include "game/screens/ScreenServices.hpp"
#include "game/world/WorldAwaitedHooks.hpp"
#include "scenes/CoinRushScene.hpp"
#include "scenes/DiagnosticsScenes.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/PauseScreenScenes.hpp"
#include "scenes/ScreenScenes.hpp"
#include "scenes/SettingsScenes.hpp"
#include "scenes/StartupScenes.hpp"
#include "services/publisher/FernhubSettings.hpp"

namespace zumi {
namespace {
void add(const char* name, void (*build)()) {
    if (!eng::scene::isRegistered(name)) eng::scene::registerScene(name, [build](eng::Scene&) { build(); });
}
} // namespace

void registerScenes() {
    RegisterScreenClasses(); // before any scene loads: the screen loader's records name these classes
    FernhubSettings::RegisterGameSettings(); // the publisher's settings, before its first call
    add(startup_scenes::kEntry, startup_scenes::BuildEntry);
    add(startup_scenes::kLoading, startup_scenes::BuildLoading);
    if (!eng::scene::isRegistered(game_scene::kName))
        eng::scene::registerScene(game_scene::kName, game_scene::Build);
    RegisterCoreAwaitedHooks();
    add(coin_rush_scene::kName, coin_rush_scene::Build);
    screen_scenes::Register();
    settings_scenes::Register(); // the menu's modals, loaded when first presented
    pause_scenes::RegisterDevelopmentScenes();
    diagnostics_scenes::RegisterDevelopmentScenes();
    RegisterWorldAwaitedHooks();
    ScreenServices::RegisterAwaitedHooks();
    AwaitedHooks::LogUnsetOnce(); // the start-up names every call still waiting for its owner, once
}

std::string firstScene() { return startup_scenes::kEntry; }

} // namespace zumi
