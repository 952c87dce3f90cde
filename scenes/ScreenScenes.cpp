// The screen scenes: each holds one screen on a canvas of its own, tagged for the screen loader, kept
// across scene loads; the main menu's screen carries its Play button. The screens over a running game
// (pause menu, countdown, turbo flash) are built by PauseScreenScenes, the tutorial's by TutorialScreenScene.
#include "scenes/ScreenScenes.hpp"

#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/BRVUIScreenLoader.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "scenes/PauseScreenScenes.hpp"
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
    return s;
}

// A button with a caption on the panel, `size` canvas units, at `position` from the centre.
ui::Button* button(Parts& p, const char* name, glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    auto* go = GameObject::Create(name, &p.container->transform());
    auto* rt = ui::RectTransform::of(*go);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(position);
    go->AddComponent<ui::Image>()->color = color;
    return go->AddComponent<ui::Button>();
}

void buildMainMenu(Scene&) {
    Parts p = screenObject("MainMenuScreen", 10);
    auto* menu = addScreen<ZMMainMenuScreen>(p);
    ui::Button* play = button(p, "Play", {0.0f, -200.0f}, {360.0f, 360.0f}, {1.0f, 0.85f, 0.2f, 1.0f});
    Ref<ZMMainMenuScreen> self(menu);
    play->onClick.add([self] {
        if (ZMMainMenuScreen* m = self.get()) m->OnPressPlay(false);
    });
    ui::Button* settings =
        button(p, "Settings", {380.0f, 800.0f}, {140.0f, 140.0f}, {1.0f, 1.0f, 1.0f, 0.8f});
    settings->onClick.add([self] {
        if (ZMMainMenuScreen* m = self.get()) m->OnPressSettings();
    });
    p.go->SetActive(true);
}

void buildGameUI(Scene&) {
    Parts p = screenObject("GameUIScreen", 20);
    addScreen<ZMGameUIScreen>(p);
    p.go->SetActive(true);
}

void buildEndScreen(Scene&) {
    Parts p = screenObject("EndScreenOverlay", 30);
    addScreen<ZMEndScreenOverlay>(p);
    p.go->SetActive(true);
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
        {{pause_scenes::kPauseMenu, "ZMPauseScreen"}, pause_scenes::BuildPauseMenu},
        {{pause_scenes::kCountdown, "ZMCountdownScreen"}, pause_scenes::BuildCountdown},
        {{pause_scenes::kColorOverlay, "ZMColorOverlayScreen"}, pause_scenes::BuildColorOverlay},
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
