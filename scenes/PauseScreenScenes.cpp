/*
 * Builds the pause menu, the countdown, the colour overlay and a development scene with a pause
 * toggle. Each builder takes an inactive shell, adds its screen component, fills in the references
 * and activates the object last. The menu's buttons raise controller events instead of calling the
 * screen, and the countdown finds its number through a template key, which must be registered
 * first. Sorting orders run 20, 21, 30 and 40, so the toggle can still be pressed over the open
 * menu.
 */
#include "scenes/PauseScreenScenes.hpp"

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
#include "scenes/PromotionScenes.hpp"
#include "scenes/UIParts.hpp"

namespace pause_scenes {
namespace {
constexpr glm::vec2 kScreenSize{1080, 1920};

using ui_parts::addScreen;
using ui_parts::label;
using ui_parts::ScreenShell;

// Sets the size before the anchored position and returns the rect for further changes.
eng::ui::RectTransform* place(eng::GameObject& go, glm::vec2 size, glm::vec2 at) {
    auto* rt = eng::ui::RectTransform::of(go);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
}

// The screen's object (inactive until the caller activates it), its canvas, raycaster, contents and its
// full-screen panel; the screen is not kept across scene loads.
ScreenShell shell(const char* name, int sortingOrder, eng::Color panel, bool panelTakesTouches = false) {
    // Only the order, colour and touch handling differ between these screens; the fixed options
    // keep them alike.
    return ui_parts::screenShell(name, {.sortingOrder = sortingOrder,
                                        .panelColor = panel,
                                        .panelTakesTouches = panelTakesTouches,
                                        .keptAcrossScenes = false,
                                        .scaledWithScreen = false,
                                        .panelFillsContents = false,
                                        .contentsName = "Contents",
                                        .panelName = "Container"});
}

// A button that raises the UI controller's event of `key`, captioned by `captionKey` of the sheet PAUSE.
void controllerButton(eng::Transform& parent, const char* name, glm::vec2 at, UIControllerEventKey key,
                      const char* captionKey) {
    // The event key decides what the press does, while the caption key only picks the text, so the
    // two have to be kept in step by the caller.
    ui_parts::eventButton(parent, name, {560, 150}, at, ui_parts::kButton, key, {captionKey, "PAUSE", 64});
}
} // namespace

void BuildPauseMenu(eng::Scene&) {
    // The dimming panel takes touches, so a tap beside the buttons does not reach what lies below.
    ScreenShell s = shell("PauseScreen", 20, eng::Color(0.0f, 0.0f, 0.0f, 0.6f), true);
    eng::Transform& c = s.panelTransform();
    ui_parts::localized(c, "Title", {900, 200}, {0, 620}, 110, "PAUSED_TITLE", "PAUSE");
    // The three buttons stand 200 apart and are 150 high, which leaves gaps of 50.
    controllerButton(c, "ResumeButton", {0, 200}, UIControllerEventKey::OnPauseButtonPressed, "RESUME_TITLE");
    controllerButton(c, "RestartButton", {0, 0}, UIControllerEventKey::OnRestartButtonPressed,
                     "RESTART_TITLE");
    controllerButton(c, "QuitButton", {0, -200}, UIControllerEventKey::OnQuitButtonPressed, "QUIT_TITLE");
    promotion_scenes::AddPauseBanner(c, {0, -360});
    eng::ui::Text* tip = label(c, "Tip", {900, 260}, {0, -560}, 44);
    // Without this the label would receive no touches and the button added to it below could not
    // be pressed.
    tip->raycastTarget = true;
    tip->text = ZMTips::tips[0]; // the tip invites the tap until the first pause draws one
    auto* screen = addScreen<ZMPauseScreen>(s);
    screen->tipLabel = eng::Ref<eng::ui::Text>(tip);
    tip->gameObject().AddComponent<eng::ui::Button>()->onClick.add(
        ui_parts::call(*screen, &ZMPauseScreen::UpdateTipLabel));
    s.go->SetActive(true);
}

void BuildCountdown(eng::Scene&) {
    // Registered here as well, so the number's template exists even when this builder is called
    // directly.
    RegisterTemplates();
    ScreenShell s = shell("CountdownScreen", 21, eng::Color(0.0f));
    addScreen<ZMCountdownScreen>(s)->countdownNumberTemplate = kCountdownNumberTemplate;
    s.go->SetActive(true);
}

void BuildColorOverlay(eng::Scene&) {
    ScreenShell s = shell("ColorOverlayScreen", 30, eng::Color(0.0f));
    // White with alpha 0: the overlay covers the whole screen but shows nothing until its colour
    // is animated.
    eng::GameObject& overlay = ui_parts::image(s.panelTransform(), "Overlay", kScreenSize, {0, 0},
                                               eng::Color(1.0f, 1.0f, 1.0f, 0.0f))
                                   ->gameObject();
    auto* screen = addScreen<ZMColorOverlayScreen>(s);
    screen->overlay = eng::Ref<UIColorAnimation>(overlay.AddComponent<UIColorAnimation>());
    s.go->SetActive(true);
}

void BuildPauseToggle(eng::Scene& scene) {
    // Opened over the running game the toggle drives the game's own pause menu and countdown; alone it
    // brings its own, set up as the screen loader sets them up (only those: the game's are set up).
    if (!BRVUI::IsScreenLoaded<ZMPauseScreen>()) BuildPauseMenu(scene);
    // Checked apart from the pause menu, so if only one of the two is loaded, just the other is
    // built.
    if (!BRVUI::IsScreenLoaded<ZMCountdownScreen>()) BuildCountdown(scene);
    // The search finds screens of all loaded scenes. The comparison keeps those of this one, so a
    // screen the game has already set up does not get a second OnLoad.
    for (BRVScreen* screen : eng::FindObjectsOfType<BRVScreen>())
        if (screen->gameObject().scene() == &scene) {
            BRVUI::AddScreen(screen);
            screen->OnLoad();
        }
    ScreenShell s = shell("PauseToggleCanvas", 40, eng::Color(0.0f));
    eng::GameObject* go = ui_parts::child(s.panelTransform(), "PauseToggle", {200, 200}, {400, 820});
    go->AddComponent<eng::ui::Image>()->color = eng::Color(1.0f, 1.0f, 1.0f, 0.5f);
    auto* toggle = go->AddComponent<QVPauseButton>();
    go->AddComponent<eng::ui::Button>()->onClick.add(ui_parts::call(*toggle, &QVPauseButton::OnClick));
    label(go->transform(), "Caption", {200, 200}, {0, 0}, 60)->text = "II";
    // This canvas carries a toggle and no screen component, so it must not go by a screen's tag.
    s.go->tag = "Untagged";
    s.go->SetActive(true);
}

// Called by BuildCountdown and by both registrations, so the template is there whichever runs
// first. The digit is a text with its two behaviours on one object, created under the parent it is
// given.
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
    // Pairs each scene name with its builder, so a new screen needs only another pair here; names
    // already registered keep their builder.
    for (auto [name, build] : {std::pair{kPauseMenu, &BuildPauseMenu}, std::pair{kCountdown, &BuildCountdown},
                               std::pair{kColorOverlay, &BuildColorOverlay}})
        if (!eng::scene::isRegistered(name)) eng::scene::registerScene(name, build);
}

// Kept apart from RegisterScenes, so the toggle's scene exists only where development scenes are
// asked for.
void RegisterDevelopmentScenes() {
    RegisterTemplates();
    if (!eng::scene::isRegistered(kPauseToggle)) eng::scene::registerScene(kPauseToggle, BuildPauseToggle);
}

} // namespace pause_scenes
