// The screen scenes: each holds one screen on a canvas of its own, tagged for the screen loader, kept
// across scene loads, its content filled by ScreenContent. The screens over a running game (pause menu,
// countdown, turbo flash) are built by PauseScreenScenes, the tutorial's by TutorialScreenScene, the hint
// overlay's by OverlayScreenScene; the pause menu's confirmations come last.
#include "scenes/ScreenScenes.hpp"

#include "eng/scene.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "scenes/OverlayScreenScene.hpp"
#include "scenes/PauseScreenScenes.hpp"
#include "scenes/ScreenContent.hpp"
#include "scenes/TutorialScreenScene.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;

namespace screen_scenes {
namespace {

// The screen on its canvas, its panel filled, then its object activated.
template <class S>
void buildScreen(const char* name, const ui_parts::ShellOptions& options, void (*fill)(S&, Transform&)) {
    ui_parts::ScreenShell p = ui_parts::screenShell(name, options);
    fill(*ui_parts::addScreen<S>(p), p.panelTransform());
    p.go->SetActive(true);
}

void buildMainMenu(Scene&) {
    buildScreen<ZMMainMenuScreen>("MainMenuScreen", {.sortingOrder = 10}, screen_content::FillMainMenu);
}

void buildGameUI(Scene&) {
    buildScreen<ZMGameUIScreen>("GameUIScreen", {.sortingOrder = 20}, screen_content::FillGameUI);
}

void buildEndScreen(Scene&) {
    buildScreen<ZMEndScreenOverlay>("EndScreenOverlay", {.sortingOrder = 30}, screen_content::FillEndScreen);
}

// The pause screen's confirmations, over the pause screen, their panel dimming the game.
constexpr int kConfirmationOrder = 45;

void buildRestartModal(Scene&) {
    buildScreen<ZMRestartLivesModal>(kRestartLivesModal, ui_parts::modalShell(kConfirmationOrder),
                                     screen_content::FillRestartModal);
}

void buildQuitModal(Scene&) {
    buildScreen<ZMQuitGameModal>(kQuitGameModal, ui_parts::modalShell(kConfirmationOrder),
                                 screen_content::FillQuitModal);
}

struct Entry {
    ScreenScene screen;
    void (*build)(Scene&);
};

const std::vector<Entry>& entries() {
    static const std::vector<Entry> e = {
        {{"MainMenuScreen", "ZMMainMenuScreen"}, buildMainMenu},
        {{"GameUIScreen", "ZMGameUIScreen"}, buildGameUI},
        {{"EndScreenOverlay", "ZMEndScreenOverlay"}, buildEndScreen},
        {{tutorial_scene::kName, "ZMTutorialScreen"}, tutorial_scene::Build},
        {{overlay_scene::kName, "ZMGameUIOverlayScreen"}, overlay_scene::Build},
        {{pause_scenes::kPauseMenu, "ZMPauseScreen"}, pause_scenes::BuildPauseMenu},
        {{pause_scenes::kCountdown, "ZMCountdownScreen"}, pause_scenes::BuildCountdown},
        {{pause_scenes::kColorOverlay, "ZMColorOverlayScreen"}, pause_scenes::BuildColorOverlay},
        {{kRestartLivesModal, "ZMRestartLivesModal"}, buildRestartModal},
        {{kQuitGameModal, "ZMQuitGameModal"}, buildQuitModal},
    };
    return e;
}

} // namespace

const std::vector<ScreenScene>& All() {
    static const std::vector<ScreenScene> all = [] {
        std::vector<ScreenScene> v;
        for (const Entry& e : entries())
            v.push_back(e.screen);
        return v;
    }();
    return all;
}

void Register() {
    pause_scenes::RegisterTemplates();
    for (const Entry& e : entries())
        if (!scene::isRegistered(e.screen.scene)) scene::registerScene(e.screen.scene, e.build);
}

} // namespace screen_scenes
