#include "scenes/PauseScreenScenes.hpp"

#include <string>

#include "eng/core.hpp"
#include "eng/resources.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "framework/ui/UIController.hpp"
#include "game/screens/QVPauseButton.hpp"
#include "game/screens/ZMColorOverlayScreen.hpp"
#include "game/screens/ZMCountdownScreen.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "services/Localization/LocalizeLabel.hpp"

namespace pause_scenes {
namespace {
constexpr glm::vec2 kScreenSize{1080, 1920};

struct Shell {
    eng::GameObject* root = nullptr;
    eng::GameObject* contents = nullptr;
    eng::ui::Image* container = nullptr;
};

eng::ui::RectTransform* place(eng::GameObject& go, glm::vec2 size, glm::vec2 at) {
    auto* rt = eng::ui::RectTransform::of(go);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
}

// The screen's object (inactive until `finish`), its canvas, raycaster, contents and full-screen panel.
Shell shell(const std::string& name, int sortingOrder, eng::Color panel) {
    Shell s;
    s.root = eng::GameObject::Create(name);
    s.root->SetActive(false);
    s.root->tag = "UIOverlay";
    eng::ui::RectTransform::of(*s.root);
    s.root->AddComponent<eng::ui::Canvas>()->sortingOrder = sortingOrder;
    s.root->AddComponent<eng::ui::GraphicRaycaster>();
    s.contents = eng::GameObject::Create("Contents", &s.root->transform());
    auto* crt = eng::ui::RectTransform::of(*s.contents);
    crt->setAnchors({0, 0}, {1, 1});
    crt->setSizeDelta({0, 0});
    auto* panelGo = eng::GameObject::Create("Container", &s.contents->transform());
    place(*panelGo, kScreenSize, {0, 0});
    s.container = panelGo->AddComponent<eng::ui::Image>();
    s.container->color = panel;
    return s;
}

template <class S> S* finish(Shell& s, BRV::Opacity opacity) {
    S* screen = s.root->AddComponent<S>();
    screen->canvas = eng::Ref<eng::ui::Canvas>(s.root->GetComponent<eng::ui::Canvas>());
    screen->contents = s.contents->ref();
    screen->container = eng::Ref<eng::ui::Graphic>(s.container);
    screen->opacity = opacity;
    return screen;
}

eng::ui::Text* label(eng::Transform& parent, const std::string& name, glm::vec2 size, glm::vec2 at,
                     int fontSize) {
    auto* go = eng::GameObject::Create(name, &parent);
    place(*go, size, at);
    auto* t = go->AddComponent<eng::ui::Text>();
    t->fontSize = fontSize;
    t->alignment = eng::ui::TextAnchor::MiddleCenter;
    t->color = eng::Color(1.0f);
    t->raycastTarget = false;
    return t;
}

void localize(eng::ui::Text& t, const char* key, const char* sheet) {
    auto* l = t.gameObject().AddComponent<LocalizeLabel>();
    l->key = key;
    l->sheet = sheet;
}

// A button that raises the UI controller's event of `key`, captioned by `captionKey` of the sheet PAUSE.
void controllerButton(eng::Transform& parent, const std::string& name, glm::vec2 at, UIControllerEventKey key,
                      const char* captionKey) {
    auto* go = eng::GameObject::Create(name, &parent);
    place(*go, {560, 150}, at);
    go->AddComponent<eng::ui::Image>()->color = eng::Color(1.0f, 1.0f, 1.0f, 0.18f);
    auto* helper = go->AddComponent<UIControllerEventHelper>();
    helper->uiEvent = key;
    eng::Ref<UIControllerEventHelper> h(helper);
    go->AddComponent<eng::ui::Button>()->onClick.add([h] {
        if (UIControllerEventHelper* x = h.get()) x->Trigger();
    });
    localize(*label(go->transform(), "Caption", {560, 150}, {0, 0}, 64), captionKey, "PAUSE");
}
} // namespace

void BuildPauseMenu(eng::Scene&) {
    Shell s = shell("PauseScreen", 20, eng::Color(0.0f, 0.0f, 0.0f, 0.6f));
    eng::Transform& c = s.container->transform();
    localize(*label(c, "Title", {900, 200}, {0, 620}, 110), "PAUSED_TITLE", "PAUSE");
    controllerButton(c, "ResumeButton", {0, 200}, UIControllerEventKey::OnPauseButtonPressed, "RESUME_TITLE");
    controllerButton(c, "RestartButton", {0, 0}, UIControllerEventKey::OnRestartButtonPressed,
                     "RESTART_TITLE");
    controllerButton(c, "QuitButton", {0, -200}, UIControllerEventKey::OnQuitButtonPressed, "QUIT_TITLE");
    eng::ui::Text* tip = label(c, "Tip", {900, 260}, {0, -560}, 44);
    tip->raycastTarget = true;
    tip->text = ZMTips::tips[0]; // the tip invites the tap until the first pause draws one
    auto* screen = finish<ZMPauseScreen>(s, BRV::Opacity::Transparent);
    screen->tipLabel = eng::Ref<eng::ui::Text>(tip);
    eng::Ref<ZMPauseScreen> self(screen);
    tip->gameObject().AddComponent<eng::ui::Button>()->onClick.add([self] {
        if (ZMPauseScreen* p = self.get()) p->UpdateTipLabel();
    });
    s.root->SetActive(true);
}

void BuildCountdown(eng::Scene&) {
    RegisterTemplates();
    Shell s = shell("CountdownScreen", 21, eng::Color(0.0f));
    s.container->raycastTarget = false;
    auto* screen = finish<ZMCountdownScreen>(s, BRV::Opacity::Transparent);
    screen->countdownNumberTemplate = kCountdownNumberTemplate;
    s.root->SetActive(true);
}

void BuildColorOverlay(eng::Scene&) {
    Shell s = shell("ColorOverlayScreen", 30, eng::Color(0.0f));
    s.container->raycastTarget = false;
    auto* overlayGo = eng::GameObject::Create("Overlay", &s.container->transform());
    place(*overlayGo, kScreenSize, {0, 0});
    auto* image = overlayGo->AddComponent<eng::ui::Image>();
    image->color = eng::Color(1.0f, 1.0f, 1.0f, 0.0f);
    image->raycastTarget = false;
    auto* screen = finish<ZMColorOverlayScreen>(s, BRV::Opacity::Transparent);
    screen->overlay = eng::Ref<UIColorAnimation>(overlayGo->AddComponent<UIColorAnimation>());
    s.root->SetActive(true);
}

void BuildPauseToggle(eng::Scene& scene) {
    // Opened over the running game the toggle drives the game's own pause menu and countdown; alone it
    // brings its own, set up as the screen loader sets them up (only those: the game's are set up).
    if (!BRVUI::IsScreenLoaded<ZMPauseScreen>()) BuildPauseMenu(scene);
    if (!BRVUI::IsScreenLoaded<ZMCountdownScreen>()) BuildCountdown(scene);
    for (BRVScreen* screen : eng::FindObjectsOfType<BRVScreen>())
        if (screen->gameObject().scene() == &scene) {
            BRVUI::AddScreen(screen);
            screen->OnLoad();
        }
    Shell s = shell("PauseToggleCanvas", 40, eng::Color(0.0f));
    s.container->raycastTarget = false;
    auto* go = eng::GameObject::Create("PauseToggle", &s.container->transform());
    place(*go, {200, 200}, {400, 820});
    go->AddComponent<eng::ui::Image>()->color = eng::Color(1.0f, 1.0f, 1.0f, 0.5f);
    eng::Ref<QVPauseButton> toggle(go->AddComponent<QVPauseButton>());
    go->AddComponent<eng::ui::Button>()->onClick.add([toggle] {
        if (QVPauseButton* t = toggle.get()) t->OnClick();
    });
    label(go->transform(), "Caption", {200, 200}, {0, 0}, 60)->text = "II";
    s.root->tag = "Untagged";
    s.root->SetActive(true);
}

void RegisterTemplates() {
    eng::resources::registerTemplate(kCountdownNumberTemplate, [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("CountdownNumber", parent);
        place(*go, {400, 400}, {0, 0});
        auto* t = go->AddComponent<eng::ui::Text>();
        t->fontSize = 300;
        t->bold = true;
        t->alignment = eng::ui::TextAnchor::MiddleCenter;
        t->color = eng::Color(1.0f);
        t->raycastTarget = false;
        go->AddComponent<ZMCountdownNumber>();
        go->AddComponent<CountdownDigitPace>();
        return go;
    });
}

void RegisterScenes() {
    RegisterTemplates();
    for (auto [name, build] : {std::pair{kPauseMenu, &BuildPauseMenu}, std::pair{kCountdown, &BuildCountdown},
                               std::pair{kColorOverlay, &BuildColorOverlay}})
        if (!eng::scene::isRegistered(name)) eng::scene::registerScene(name, build);
}

void RegisterDevelopmentScenes() {
    RegisterTemplates();
    if (!eng::scene::isRegistered(kPauseToggle)) eng::scene::registerScene(kPauseToggle, BuildPauseToggle);
}

} // namespace pause_scenes
