// The entry and loading scenes.
#include "scenes/StartupScenes.hpp"

#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/BRVApplication.hpp"
#include "framework/BRVMemoryManager.hpp"
#include "framework/DynamicObjects.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "game/screens/ZMLoadingEntryScreen.hpp"
#include "game/screens/ZMLoadingScreen.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/NotificationScenes.hpp"
#include "scenes/ScreenScenes.hpp"

using namespace eng;

namespace startup_scenes {
namespace {

// The tag marks this as the scene's main camera. Both start-up scenes share the plain purple
// background, so passing from one to the other shows no change of colour behind the canvas.
void camera(const char* name) {
    auto* go = GameObject::Create(name);
    go->tag = "MainCamera";
    auto* c = go->AddComponent<render::Camera>();
    c->clearFlags = render::CameraClearFlags::SolidColor;
    c->backgroundColor = {0.16f, 0.08f, 0.22f, 1.0f};
}

// A screen-filling canvas (inactive: the caller adds its components, then activates it).
GameObject* canvasObject(const char* name) {
    auto* go = GameObject::Create(name);
    // Switched off before any component is added, so that the screen components wake only when
    // their fields have been filled in.
    go->SetActive(false);
    ui::RectTransform::of(*go);
    go->AddComponent<ui::Canvas>()->scaleMode = ui::ScaleMode::ScaleWithScreenSize;
    go->GetComponent<ui::Canvas>()->referenceResolution = {1080.0f, 1920.0f};
    return go;
}

ui::Image* image(const char* name, Transform* parent, glm::vec2 size, glm::vec4 color) {
    // Colour and size are all an image gets here; it has no sprite yet, and position stays at the
    // default unless the caller moves it.
    auto* go = GameObject::Create(name, parent);
    ui::RectTransform::of(*go)->setSizeDelta(size);
    auto* img = go->AddComponent<ui::Image>();
    img->color = color;
    return img;
}

} // namespace

void BuildEntry() {
    camera("EntryCamera");
    // The application's persistent instances: placed once, they live for the whole run.
    GameObject::Create("BRVApplication")->AddComponent<BRVApplication>();
    GameObject::Create("BRVMemoryManager")->AddComponent<BRVMemoryManager>();
    notification_scenes::PlaceNotificationResponder();
    // The loading screen fills its pools before the game scene is up: the pools' copies and the templates.
    GameObject::Create("DynamicObjects")->AddComponent<DynamicObjects>();
    game_scene::BuildTemplateManager();
    auto* go = canvasObject("LoadingEntryScreen");
    auto* contents = GameObject::Create("contents", &go->transform());
    auto* crt = ui::RectTransform::of(*contents);
    // Anchors at opposite corners with a zero size delta stretch the contents over the whole
    // canvas at any screen size.
    crt->setAnchors({0, 0}, {1, 1});
    crt->setSizeDelta({0, 0});
    auto* screen = go->AddComponent<ZMLoadingEntryScreen>();
    screen->canvas = Ref<ui::Canvas>(go->GetComponent<ui::Canvas>());
    screen->contents = contents->ref();
    // Has to be set while the object is still inactive: once it is activated, the screen wakes
    // with whatever value stands here.
    screen->hideOnAwake = false;
    go->SetActive(true);
}

void BuildLoading() {
    camera("LoadingCamera");
    ui::EventSystem::current();
    auto* go = canvasObject("LoadingScreen");
    auto* bar = image("ProgressBar", &go->transform(), {600.0f, 24.0f}, {1.0f, 1.0f, 1.0f, 0.3f});
    // With centred pivots the logo reaches 240 below the middle and the bar's top edge lies at 300
    // - 12 = 288, which leaves a gap of 48 between them.
    ui::RectTransform::of(bar->gameObject())->setAnchoredPosition({0.0f, -300.0f});
    auto* logo = image("Logo", &go->transform(), {480.0f, 480.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    auto* loading = go->AddComponent<ZMLoadingScreen>();
    // The index is looked up by scene name, so the order in which scenes are registered can change
    // without touching this screen.
    loading->scene = scene::buildIndexOf(game_scene::kName);
    loading->progressBar = Ref<ui::Image>(bar);
    loading->logo = Ref<ui::Image>(logo);
    go->SetActive(true);

    auto* loaderGo = GameObject::Create("ScreenLoader");
    // Kept inactive until the list of screens is complete, so the loader does not wake to an empty
    // or half-filled list.
    loaderGo->SetActive(false);
    auto* loader = loaderGo->AddComponent<BRVScreenLoader>();
    loader->keepAliveAcrossScenes = true; // the screens outlive the loading scene
    // The table of screen scenes is the single source: a screen added there gets its record here,
    // pairing its build index with its type.
    for (const screen_scenes::ScreenScene& s : screen_scenes::All()) {
        BRVScreenInformation record;
        record.scene = scene::buildIndexOf(s.scene);
        record.type = s.type;
        loader->screens.push_back(record);
    }
    loaderGo->SetActive(true);
}

} // namespace startup_scenes
