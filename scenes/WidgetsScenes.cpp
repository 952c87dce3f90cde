/*
 * Builds one screen holding a sample of each UI widget and registers it as a development scene.
 * BuildWidgets creates the screen shell, lets three helpers fill its panel from top to bottom, and
 * activates the screen last. Each helper makes its buttons through widget(), then adds the extra
 * components, fills in their references and connects the input events. Handlers that act on a
 * component hold a Ref and test it when they run, except for the toggle, which is bound through
 * call().
 */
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
#include "scenes/UIParts.hpp"

using namespace eng;

namespace widgets_scenes {
namespace {

using namespace ui_parts;

// A 4x4 texture of one colour, enough for a pressed or toggled state that shows nothing but a
// change of colour.
std::shared_ptr<render::Sprite> plain(Color32 c) {
    return render::Sprite::Create(std::make_shared<render::Texture>(4, 4, c));
}

// A bright captioned button with the click sound (or the kind of click-sound button given).
template <class Clicker = ZMButton>
ui::Button* widget(Transform& parent, const char* name, glm::vec2 at, const char* text,
                   std::function<void()> onClick = {}) {
    return button<Clicker>(parent, name, {420, 140}, at, kYellow, Caption::Fixed(text, 48),
                           std::move(onClick));
}

// The busy button: a press makes it busy (its caption hides, a spinner turns, the screen takes no input
// for 5 s at most); the button below ends the busy state.
void busyButtons(Transform& panel) {
    ui::Button* busy = widget(panel, kBusyButton, {0, 500}, "BUSY");
    auto* async = busy->gameObject().AddComponent<AsyncUIElement>();
    ui::Image* spinner = image(busy->transform(), "BusySpinner", {90, 90}, {0, 0}, kWhite);
    async->loadingGraphic = Ref<ui::Image>(spinner);
    // Relies on the caption child being named "Caption" and carrying a Text: the result of Find is
    // used without a check.
    async->hideOnLoad.push_back(
        Ref<ui::Graphic>(busy->transform().Find("Caption")->gameObject().GetComponent<ui::Text>()));
    // Both handlers capture this Ref by value. The DONE button is a separate object, so its click
    // checks that the busy element still exists before ending the busy state.
    Ref<AsyncUIElement> self(async);
    busy->onClick.add([self] {
        if (AsyncUIElement* a = self.get()) a->SetIsLoading(true);
    });
    widget(panel, kBusyDoneButton, {0, 320}, "DONE", [self] {
        if (AsyncUIElement* a = self.get()) a->SetIsLoading(false);
    });
}

// The tooltip button: the tooltip fades and slides in while the button is held.
void tooltipButton(Transform& panel) {
    ui::Button* b = widget(panel, kTooltipButton, {0, 80}, "HOLD ME");
    ui::Image* bubble = image(b->transform(), "Tooltip", {520, 120}, {0, 150}, Color(1.0f, 1.0f, 1.0f, 0.9f));
    // The bubble is a child of the button, 150 units above its centre, and carries both
    // animations: one for movement, one for colour.
    GameObject* tip = &bubble->gameObject();
    auto* slide = tip->AddComponent<BRV::UI::BRVUIAnimation>();
    // The slide must not run when the screen appears; it waits until the tooltip button plays it.
    slide->playOnAwake = false;
    slide->translate = {0.0f, -40.0f};
    slide->duration = 0.25f;
    slide->easing = BRVEasing::BackOut;
    auto* fade = tip->AddComponent<UIColorAnimation>();
    ui::Text* text = label(tip->transform(), "Caption", {520, 120}, {0, 0}, 48);
    text->text = "A TOOLTIP";
    text->color = kInk;
    // The bubble's colour animation does not stand alone: the caption has a UIColorAnimation of
    // its own, listed as a child so that text and background fade together. Without it the caption
    // would not be part of the fade.
    fade->withChildren = true;
    fade->children.push_back(Ref<UIColorAnimation>(text->gameObject().AddComponent<UIColorAnimation>()));
    auto* tooltip = b->gameObject().AddComponent<ZMTooltipButton>();
    tooltip->tooltip = Ref<ui::Image>(bubble);
    tooltip->tooltipLabel = Ref<ui::Text>(text);
    tooltip->tooltipAnimation = Ref<BRV::UI::BRVUIAnimation>(slide);
    tooltip->tooltipColorAnimation = Ref<UIColorAnimation>(fade);
    // Showing and hiding follow pointer down and pointer up, not the click, because the tooltip
    // depends on how long the button is held.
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
    ui::Button* push = widget<ZMPushButton>(panel, kPushButton, {0, -160}, "PUSH");
    // Works because widget<ZMPushButton> put this component on the button in place of the default
    // ZMButton; with the default type there would be nothing to find here.
    auto* p = push->gameObject().GetComponent<ZMPushButton>();
    p->downSprite = plain({200, 150, 30, 255});
    // The part that moves while the button is held: the caption's rectangle, not the button
    // itself.
    p->contents = Ref<ui::RectTransform>(
        push->transform().Find("Caption")->gameObject().GetComponent<ui::RectTransform>());
    ui::Button* toggle = widget(panel, kToggleButton, {0, -400}, "TOGGLE");
    auto* tb = toggle->gameObject().AddComponent<ToggleButton>();
    toggle->gameObject().AddComponent<ToggleButtonController>();
    tb->onState = plain({120, 220, 120, 255});
    tb->offState = plain({220, 120, 120, 255});
    // Bound after both sprites are set, so the first click already has a sprite for either state.
    toggle->onClick.add(call(*tb, &ToggleButton::OnClick));
}

} // namespace

void BuildWidgets(Scene&) {
    // The screen sits under the scene's container, as a screen placed in a larger scene would.
    auto* root = GameObject::Create(kWidgets);
    // The shell is neither tagged for the loader nor kept across scenes, so it belongs to this
    // scene alone and goes with the root it is parented to.
    ScreenShell s = screenShell("WidgetsScreen", {.sortingOrder = 50,
                                                  .panelColor = Color(0.2f, 0.1f, 0.3f, 1.0f),
                                                  .loaderTagged = false,
                                                  .keptAcrossScenes = false,
                                                  .opacity = BRV::Opacity::Opaque,
                                                  .panelFillsContents = false,
                                                  .parent = &root->transform()});
    // Set before the screen is activated below; otherwise the screen could hide itself on awake
    // and the scene would show nothing.
    addScreen<BRVScreen>(s)->hideOnAwake = false;
    Transform& panel = s.panelTransform();
    busyButtons(panel);
    tooltipButton(panel);
    pushAndToggle(panel);
    s.go->SetActive(true);
}

void RegisterDevelopmentScenes() {
    // Guarded so that a second call does not register the same name twice.
    if (!eng::scene::isRegistered(kWidgets)) eng::scene::registerScene(kWidgets, BuildWidgets);
}

} // namespace widgets_scenes
