// The scene table: every scene of the game with its builder, in build-index order.
#include "scenes/SceneTable.hpp"

#include "eng/scene.hpp"
#include "framework/AwaitedHooks.hpp"
#include "game/screens/ScreenClasses.hpp"
#include "game/world/WorldAwaitedHooks.hpp"
#include "scenes/AltPlatformScenes.hpp"
#include "scenes/AltShapeScenes.hpp"
#include "scenes/AngelScenes.hpp"
#include "scenes/AutoPlayScenes.hpp"
#include "scenes/CameraEffectsScenes.hpp"
#include "scenes/CoinRushScene.hpp"
#include "scenes/ColorMeshScenes.hpp"
#include "scenes/DebrisScenes.hpp"
#include "scenes/DevPanelScenes.hpp"
#include "scenes/DevToolsScenes.hpp"
#include "scenes/DiagnosticsScenes.hpp"
#include "scenes/GameOverScenes.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/GestureScenes.hpp"
#include "scenes/IslandScenery.hpp"
#include "scenes/LavaScenery.hpp"
#include "scenes/LightEffectsScenes.hpp"
#include "scenes/MenuControlsScenes.hpp"
#include "scenes/ModalScenes.hpp"
#include "scenes/NotificationScenes.hpp"
#include "scenes/PaintScenes.hpp"
#include "scenes/PauseScreenScenes.hpp"
#include "scenes/PlatformPrototypeScenes.hpp"
#include "scenes/PromotionScenes.hpp"
#include "scenes/RibbonScenes.hpp"
#include "scenes/RippleScenes.hpp"
#include "scenes/ScreenScenes.hpp"
#include "scenes/SettingsScenes.hpp"
#include "scenes/SkyScenery.hpp"
#include "scenes/StartupScenes.hpp"
#include "scenes/TestPrototypeScenes.hpp"
#include "scenes/ValueGridScenes.hpp"
#include "scenes/WidgetsScenes.hpp"
#include "services/publisher/FernhubSettings.hpp"

#include <algorithm>

namespace zumi {
namespace {
void add(const char* name, void (*build)()) {
    if (!eng::scene::isRegistered(name)) eng::scene::registerScene(name, [build](eng::Scene&) { build(); });
}

std::vector<std::string>& developmentNames() {
    static std::vector<std::string> names;
    return names;
}

// Each file with development scenes registers them through its own function; the table keeps the names
// of whatever these register, so the list of development scenes is the registrations themselves.
void registerDevelopmentScenes() {
    const int first = eng::scene::registeredCount();
    pause_scenes::RegisterDevelopmentScenes();
    diagnostics_scenes::RegisterDevelopmentScenes();
    devtools_scenes::RegisterDevelopmentScenes();
    widgets_scenes::RegisterDevelopmentScenes();
    altshape_scenes::RegisterDevelopmentScenes();
    modal_scenes::RegisterDevelopmentScenes();
    platform_prototype_scenes::RegisterDevelopmentScenes();
    alt_platform_scenes::RegisterDevelopmentScenes();
    gesture_scenes::RegisterDevelopmentScenes();
    autoplay_scenes::RegisterDevelopmentScenes();
    paint_scenes::RegisterDevelopmentScenes();
    value_grid_scenes::RegisterDevelopmentScenes();
    ripple_scenes::RegisterDevelopmentScenes();
    debris_scenes::RegisterDevelopmentScenes();
    camera_effects_scenes::RegisterDevelopmentScenes();
    light_effects_scenes::RegisterDevelopmentScenes();
    color_mesh_scenes::RegisterDevelopmentScenes();
    angel_scenes::RegisterDevelopmentScenes();
    sky_scenery::RegisterDevelopmentScenes();
    lava_scenery::RegisterDevelopmentScenes();
    island_scenery::RegisterDevelopmentScenes();
    menu_controls_scenes::RegisterDevelopmentScenes();
    ribbon_scenes::RegisterDevelopmentScenes();
    notification_scenes::RegisterDevelopmentScenes();
    game_over_scenes::RegisterDevelopmentScenes();
    devpanel_scenes::RegisterDevelopmentScenes();
    prototype_test_scenes::RegisterDevelopmentScenes();
    promotion_scenes::RegisterDevelopmentScenes();
    auto& names = developmentNames();
    for (int i = first; i < eng::scene::registeredCount(); ++i)
        if (std::string name = eng::scene::nameOfBuildIndex(i);
            std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
}
} // namespace

void registerScenes() {
    RegisterScreenClasses(); // before any scene loads: the screen loader's records name these classes
    FernhubSettings::RegisterGameSettings(); // the publisher's settings, before its first call
    add(startup_scenes::kEntry, startup_scenes::BuildEntry);
    add(startup_scenes::kLoading, startup_scenes::BuildLoading);
    if (!eng::scene::isRegistered(game_scene::kName))
        eng::scene::registerScene(game_scene::kName, game_scene::Build);
    add(coin_rush_scene::kName, coin_rush_scene::Build);
    screen_scenes::Register();
    modal_scenes::Register();    // the dialogs that load on their first presentation
    settings_scenes::Register(); // the menu's settings and language modals, likewise
    // The alternative game-over screens, which their development scenes load.
    game_over_scenes::Register();
    prototype_test_scenes::Register(); // the example screen that the screen test loads
    registerDevelopmentScenes();
    RegisterWorldAwaitedHooks();
    AwaitedHooks::LogUnsetOnce(); // the start-up names every call still waiting for its owner, once
}

std::string firstScene() { return startup_scenes::kEntry; }

std::vector<std::string> developmentScenes() {
    std::vector<std::string> out;
    for (int i = 0; i < eng::scene::registeredCount(); ++i)
        if (std::string name = eng::scene::nameOfBuildIndex(i); isDevelopmentScene(name)) out.push_back(name);
    return out;
}

bool isDevelopmentScene(const std::string& name) {
    const auto& names = developmentNames();
    return eng::scene::isRegistered(name) && std::find(names.begin(), names.end(), name) != names.end();
}

void ResetSceneTableStatics() { developmentNames().clear(); }

} // namespace zumi
