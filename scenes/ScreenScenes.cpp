// The screen scenes: each holds one screen on a canvas of its own, tagged for the screen loader, kept
// across scene loads, its content filled by ScreenContent. The screens over a running game (pause menu,
// countdown, turbo flash) are built by PauseScreenScenes, the tutorial's by TutorialScreenScene; the pause
// menu's confirmations come last.
#include "scenes/ScreenScenes.hpp"

#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/BRVUIScreenLoader.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "scenes/PauseScreenScenes.hpp"
#include "scenes/ScreenContent.hpp"
#include "scenes/TutorialScreenScene.hpp"

using namespace eng;

namespace screen_scenes {
namespace {

struct Parts {
    GameObject* go = nullptr;
    GameObject* contents = nullptr;
    ui::Image* container = nullptr;
};

// The screen's object: a canvas over the screen with its raycaster, the contents filling it and the
// panel that slides in. Inactive: the caller adds the screen, then activates it.
Parts screenObject(const char* name, int sortingOrder) {
    Parts p;
    p.go = GameObject::Create(name);
    p.go->SetActive(false);
    p.go->tag = BRVUIScreenLoader::kOverlayTag;
    ui::RectTransform::of(*p.go);
    auto* canvas = p.go->AddComponent<ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->scaleMode = ui::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080.0f, 1920.0f};
    p.go->AddComponent<ui::GraphicRaycaster>();
    p.contents = GameObject::Create("contents", &p.go->transform());
    auto* crt = ui::RectTransform::of(*p.contents);
    crt->setAnchors({0, 0}, {1, 1});
    crt->setSizeDelta({0, 0});
    auto* panel = GameObject::Create("panel", &p.contents->transform());
    auto* prt = ui::RectTransform::of(*panel);
    prt->setAnchors({0, 0}, {1, 1});
    prt->setSizeDelta({0, 0});
    p.container = panel->AddComponent<ui::Image>();
    p.container->color = {0.0f, 0.0f, 0.0f, 0.0f};
    p.container->raycastTarget = false;
    return p;
}

template <class S> S* addScreen(Parts& p) {
    S* s = p.go->AddComponent<S>();
    s->canvas = Ref<ui::Canvas>(p.go->GetComponent<ui::Canvas>());
    s->contents = p.contents->ref();
    s->container = Ref<ui::Graphic>(p.container);
    s->keepAliveAcrossScenes = true;
    s->opacity = BRV::Opacity::Transparent; // the island stays in view under every screen
    return s;
}

void buildMainMenu(Scene&) {
    Parts p = screenObject("MainMenuScreen", 10);
    screen_content::FillMainMenu(*addScreen<ZMMainMenuScreen>(p), p.container->transform());
    p.go->SetActive(true);
}

void buildGameUI(Scene&) {
    Parts p = screenObject("GameUIScreen", 20);
    screen_content::FillGameUI(*addScreen<ZMGameUIScreen>(p), p.container->transform());
    p.go->SetActive(true);
}

void buildEndScreen(Scene&) {
    Parts p = screenObject("EndScreenOverlay", 30);
    screen_content::FillEndScreen(*addScreen<ZMEndScreenOverlay>(p), p.container->transform());
    p.go->SetActive(true);
}

// The pause screen's confirmations, over the pause screen, their panel dimming the game.
template <class Modal> void buildModal(const char* name, void (*fill)(Modal&, Transform&)) {
    Parts p = screenObject(name, 45);
    p.container->color = {0.0f, 0.0f, 0.0f, 0.5f};
    p.container->raycastTarget = true;
    fill(*addScreen<Modal>(p), p.container->transform());
    p.go->SetActive(true);
}

void buildRestartModal(Scene&) {
    buildModal<ZMRestartLivesModal>(kRestartLivesModal, screen_content::FillRestartModal);
}

void buildQuitModal(Scene&) { buildModal<ZMQuitGameModal>(kQuitGameModal, screen_content::FillQuitModal); }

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
