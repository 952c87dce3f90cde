#include "scenes/WidgetsScenes.hpp"

#include <functional>
#include <memory>

#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/BRVUIAnimation.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "framework/ui/ToggleButtonController.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "game/screens/AsyncUIElement.hpp"
#include "game/screens/ZMButton.hpp"
#include "game/screens/ZMPushButton.hpp"
#include "game/screens/ZMTooltipButton.hpp"

using namespace eng;

namespace widgets_scenes {
namespace {

GameObject* element(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at) {
    auto* go = GameObject::Create(name, &parent);
    auto* rt = ui::RectTransform::of(*go);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return go;
}

ui::Text* caption(Transform& parent, const char* text, glm::vec2 size) {
    auto* t = element(parent, "Caption", size, {0, 0})->AddComponent<ui::Text>();
    t->text = text;
    t->fontSize = 48;
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->color = Color(0.28f, 0.1f, 0.37f, 1.0f);
    t->raycastTarget = false;
    return t;
}

std::shared_ptr<render::Sprite> plain(Color32 c) {
    return render::Sprite::Create(std::make_shared<render::Texture>(4, 4, c));
}

// A bright captioned button with the click sound (or the kind of click-sound button given).
template <class Clicker = ZMButton>
ui::Button* button(Transform& parent, const char* name, glm::vec2 at, const char* text,
                   std::function<void()> onClick = {}) {
    const glm::vec2 size{420, 140};
    GameObject* go = element(parent, name, size, at);
    go->AddComponent<ui::Image>()->color = Color(1.0f, 0.85f, 0.2f, 1.0f);
    auto* b = go->AddComponent<ui::Button>();
    if (onClick) b->onClick.add(std::move(onClick));
    go->AddComponent<Clicker>();
    caption(go->transform(), text, size);
    return b;
}

// The busy button: a press makes it busy (its caption hides, a spinner turns, the screen takes no input
// for 5 s at most); the button below ends the busy state.
void busyButtons(Transform& panel) {
    ui::Button* busy = button(panel, kBusyButton, {0, 500}, "BUSY");
    auto* async = busy->gameObject().AddComponent<AsyncUIElement>();
    auto* spinner = element(busy->transform(), "BusySpinner", {90, 90}, {0, 0})->AddComponent<ui::Image>();
    spinner->color = Color(1.0f);
    spinner->raycastTarget = false;
    async->loadingGraphic = Ref<ui::Image>(spinner);
    async->hideOnLoad.push_back(
        Ref<ui::Graphic>(busy->transform().Find("Caption")->gameObject().GetComponent<ui::Text>()));
    Ref<AsyncUIElement> self(async);
    busy->onClick.add([self] {
        if (AsyncUIElement* a = self.get()) a->SetIsLoading(true);
    });
    button(panel, kBusyDoneButton, {0, 320}, "DONE", [self] {
        if (AsyncUIElement* a = self.get()) a->SetIsLoading(false);
    });
}

// The tooltip button: the tooltip fades and slides in while the button is held.
void tooltipButton(Transform& panel) {
    ui::Button* b = button(panel, kTooltipButton, {0, 80}, "HOLD ME");
    GameObject* tip = element(b->transform(), "Tooltip", {520, 120}, {0, 150});
    auto* bubble = tip->AddComponent<ui::Image>();
    bubble->color = Color(1.0f, 1.0f, 1.0f, 0.9f);
    bubble->raycastTarget = false;
    auto* slide = tip->AddComponent<BRV::UI::BRVUIAnimation>();
    slide->playOnAwake = false;
    slide->translate = {0.0f, -40.0f};
    slide->duration = 0.25f;
    slide->easing = BRVEasing::BackOut;
    auto* fade = tip->AddComponent<UIColorAnimation>();
    ui::Text* text = caption(tip->transform(), "A TOOLTIP", {520, 120});
    fade->withChildren = true;
    fade->children.push_back(Ref<UIColorAnimation>(text->gameObject().AddComponent<UIColorAnimation>()));
    auto* tooltip = b->gameObject().AddComponent<ZMTooltipButton>();
    tooltip->tooltip = Ref<ui::Image>(bubble);
    tooltip->tooltipLabel = Ref<ui::Text>(text);
    tooltip->tooltipAnimation = Ref<BRV::UI::BRVUIAnimation>(slide);
    tooltip->tooltipColorAnimation = Ref<UIColorAnimation>(fade);
    auto* trigger = b->gameObject().AddComponent<ui::EventTrigger>();
    Ref<ZMTooltipButton> self(tooltip);
    trigger->on(ui::EventTriggerType::PointerDown).add([self](ui::PointerEventData&) {
        if (ZMTooltipButton* t = self.get()) t->OnActive();
    });
    trigger->on(ui::EventTriggerType::PointerUp).add([self](ui::PointerEventData&) {
        if (ZMTooltipButton* t = self.get()) t->OnInactive();
    });
}

// The push button (its caption sinks and its pressed sprite shows while held) and a toggle button.
void pushAndToggle(Transform& panel) {
    ui::Button* push = button<ZMPushButton>(panel, kPushButton, {0, -160}, "PUSH");
    auto* p = push->gameObject().GetComponent<ZMPushButton>();
    p->downSprite = plain({200, 150, 30, 255});
    p->contents = Ref<ui::RectTransform>(
        push->transform().Find("Caption")->gameObject().GetComponent<ui::RectTransform>());
    ui::Button* toggle = button(panel, kToggleButton, {0, -400}, "TOGGLE");
    auto* tb = toggle->gameObject().AddComponent<ToggleButton>();
    toggle->gameObject().AddComponent<ToggleButtonController>();
    tb->onState = plain({120, 220, 120, 255});
    tb->offState = plain({220, 120, 120, 255});
    Ref<ToggleButton> self(tb);
    toggle->onClick.add([self] {
        if (ToggleButton* t = self.get()) t->OnClick();
    });
}

} // namespace

void BuildWidgets(Scene&) {
    // The screen sits under the scene's container, as a screen placed in a larger scene would.
    auto* root = GameObject::Create(kWidgets);
    auto* screenGo = GameObject::Create("WidgetsScreen", &root->transform());
    screenGo->SetActive(false);
    ui::RectTransform::of(*screenGo);
    auto* canvas = screenGo->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 50;
    canvas->scaleMode = ui::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080.0f, 1920.0f};
    screenGo->AddComponent<ui::GraphicRaycaster>();
    auto* contents = GameObject::Create("contents", &screenGo->transform());
    auto* crt = ui::RectTransform::of(*contents);
    crt->setAnchors({0, 0}, {1, 1});
    crt->setSizeDelta({0, 0});
    auto* panel = element(contents->transform(), "panel", {1080, 1920}, {0, 0});
    auto* container = panel->AddComponent<ui::Image>();
    container->color = Color(0.2f, 0.1f, 0.3f, 1.0f);
    container->raycastTarget = false;
    auto* screen = screenGo->AddComponent<BRVScreen>();
    screen->canvas = Ref<ui::Canvas>(canvas);
    screen->contents = contents->ref();
    screen->container = Ref<ui::Graphic>(container);
    screen->hideOnAwake = false;
    busyButtons(panel->transform());
    tooltipButton(panel->transform());
    pushAndToggle(panel->transform());
    screenGo->SetActive(true);
}

void RegisterDevelopmentScenes() {
    if (!eng::scene::isRegistered(kWidgets)) eng::scene::registerScene(kWidgets, BuildWidgets);
}

} // namespace widgets_scenes
