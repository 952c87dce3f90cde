/*
 * Builds two modal scenes, the settings menu and the language picker, entirely in code.
 * Registration hands the engine one build function per scene name. Each build function makes a
 * shell, adds the modal to it, fills a card with widgets whose clicks call back into that modal,
 * and activates the shell's object last, so that references and ids are in place by then. The flag
 * buttons are not built with the picker: it gets the name of a registered template and the grid to
 * hold them.
 */
#include "scenes/SettingsScenes.hpp"

#include <functional>
#include <memory>

#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVScreenTransition.hpp"
#include "framework/ui/DataToggleButtonController.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "game/screens/SelectLanguageButton.hpp"
#include "game/screens/ZMButton.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "game/screens/ZMSettingsScreen.hpp"
#include "scenes/LocaleFlags.hpp"
#include "scenes/SocialContent.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;

namespace settings_scenes {
namespace {

using namespace ui_parts;

// The settings' labels and captions: bold, of the sheet MENU.
ui::Text* menuLabel(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, int fontSize,
                    const char* key) {
    return localized(parent, name, size, at, fontSize, key, "MENU", true);
}

// A button whose click runs `onClick`; captioned by `key` of the sheet MENU, or by `text` without one.
ui::Button* menuButton(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, const Color& color,
                       const char* key, const char* text, std::function<void()> onClick) {
    // The key wins when both are given, so the text counts only with a null key. A caller must
    // pass one of the two, as the close button does with its fixed "X".
    const Caption caption = key ? Caption{key, "MENU", 56, true} : Caption::Fixed(text, 56, true);
    return button(parent, name, size, at, color, caption, std::move(onClick));
}

// The switch of a toggle: a rounded track with its knob at the right (on) or the left (off).
std::shared_ptr<render::Sprite> switchSprite(bool on, int scale) {
    // At scale 1 the texture is 112 by 56, so r is 28 and the knob's centre sits at x = 84 when on
    // and 28 when off. Scale 2 doubles every measure, which keeps the same shape for the HD
    // states.
    const int w = 112 * scale, h = 56 * scale;
    auto tex = std::make_shared<render::Texture>(w, h);
    const Color track = on ? Color(0.3f, 0.8f, 0.4f, 1.0f) : Color(0.45f, 0.42f, 0.5f, 1.0f);
    const float r = static_cast<float>(h) / 2.0f, knobX = on ? static_cast<float>(w) - r : r;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distances are taken from the pixel's centre, hence the half, so that the shape comes
            // out symmetric.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Clamping x to the stretch between the two end centres (28 to 84 at scale 1) turns
            // one distance test into a rounded bar: between them only the height counts, beyond
            // them the distance to the nearer centre does.
            const float cx = glm::clamp(px, r, static_cast<float>(w) - r);
            const float dTrack = glm::length(glm::vec2(px - cx, py - r));
            const float dKnob = glm::length(glm::vec2(px - knobX, py - r));
            // Pixels outside the track keep this zero colour. The knob is tested after the track
            // because it overwrites it, with a radius 5 units smaller (23 at scale 1) so that a
            // rim of track stays visible.
            Color c(0.0f);
            if (dTrack <= r) c = track;
            if (dKnob <= r - 5.0f * static_cast<float>(scale)) c = kWhite;
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    tex->name = on ? "SwitchOn" : "SwitchOff";
    return render::Sprite::Create(tex);
}

// A row of the list: its caption at the left and the switch of a stored setting at the right.
void settingToggle(Transform& list, const char* name, const char* key, const std::string& setting, float y) {
    menuLabel(list, "Label", {440, 120}, {-170, y}, 60, key)->alignment = ui::TextAnchor::MiddleLeft;
    GameObject* go = child(list, name, {224, 112}, {260, y});
    go->AddComponent<ui::Image>();
    auto* controller = go->AddComponent<DataToggleButtonController>();
    controller->dataKey = setting;
    controller->defaultValue = true; // as the settings read it
    auto* toggle = go->AddComponent<ToggleButton>();
    // Four textures are drawn anew for each row; nothing is shared between the toggles.
    toggle->onState = switchSprite(true, 1);
    toggle->offState = switchSprite(false, 1);
    toggle->onStateHD = switchSprite(true, 2);
    toggle->offStateHD = switchSprite(false, 2);
    go->AddComponent<ui::Button>()->onClick.add(call(*toggle, &ToggleButton::OnClick));
    go->AddComponent<ZMButton>();
}

// The card of a modal with its title and close button; returns the card.
Transform& card(BRVModal& modal, Transform& panel, glm::vec2 size, const char* titleKey, const char* close) {
    ui::Image* c = modalCard(modal, panel, size);
    // The title and the close button share this centre line, 90 below the card's upper edge. For a
    // card of 920 by 1400 it lies at 610; the title is 620 wide and ends at x = 310, just where
    // the 120 wide button centred on 370 begins. Changing one width without the other makes them
    // overlap.
    const float top = size.y / 2.0f - 90.0f;
    menuLabel(c->transform(), "Title", {size.x - 300.0f, 140}, {0, top}, 84, titleKey);
    menuButton(c->transform(), close, {120, 120}, {size.x / 2.0f - 90.0f, top}, kButton, nullptr, "X",
               call<BRVModal>(modal, &BRVModal::OnCloseClicked));
    return c->transform();
}

// The list of the settings card: taller than its view, so it scrolls.
Transform& scrollList(Transform& cardTransform) {
    GameObject* view = child(cardTransform, "SettingsList", {840, 1100}, {0, -90});
    auto* viewImage = view->AddComponent<ui::Image>();
    viewImage->color = Color(1.0f, 1.0f, 1.0f, 0.04f); // takes the drags of the list
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    // The content is 140 taller than the 1100 of the view, and that difference is what can be
    // scrolled. Rows added below the last one need a larger height here.
    GameObject* content = child(view->transform(), "Content", {840, 1240}, {0, 0});
    scroll->content = Ref<ui::RectTransform>(ui::RectTransform::of(*content));
    return content->transform();
}

void fillSettings(ZMSettingsScreen& modal, Transform& panel) {
    Transform& c = card(modal, panel, {920, 1400}, "SETTINGS_TITLE", kSettingsClose);
    Transform& list = scrollList(c);
    settingToggle(list, kMusicToggle, "MUSIC_TITLE", ZUMI::Setting::BackgroundMusic, 520);
    settingToggle(list, kSoundToggle, "SOUND_TITLE", ZUMI::Setting::SoundEffects, 370);
    menuButton(list, kLanguageButton, {720, 130}, {0, 200}, kButton, "LANGUAGE_TITLE", nullptr,
               call(modal, &ZMSettingsScreen::OnLanguageButtonPressed));
    menuLabel(list, "FollowTitle", {720, 110}, {0, 40}, 56, "FOLLOW_TITLE");
    menuButton(list, kFacebookButton, {340, 130}, {-190, -100}, Color(0.23f, 0.35f, 0.6f, 1.0f), nullptr,
               "Facebook", call(modal, &ZMSettingsScreen::OnFacebookButtonPressed));
    menuButton(list, kTwitterButton, {340, 130}, {190, -100}, Color(0.11f, 0.63f, 0.95f, 1.0f), nullptr,
               "Twitter", call(modal, &ZMSettingsScreen::OnTwitterButtonPressed));
    menuButton(list, kMoreGamesButton, {720, 130}, {0, -270}, kYellow, "MORE_GAMES_TITLE", nullptr,
               call(modal, &ZMSettingsScreen::OnMoreGamesPressed));
    social_content::AddConnectToggle(list, {0, -440}); // the social sign-in, off in this edition
}

// One flag button: the button's face, the selection background (off until its language is current),
// the flag, and the shadow that goes while the button is held.
GameObject* buildLanguageButton(Transform* parent) {
    auto* go = GameObject::Create("LanguageFlag", parent);
    ui::RectTransform::of(*go)->setSizeDelta({240, 180});
    go->AddComponent<ui::Image>()->color = kButton;
    auto* b = go->AddComponent<SelectLanguageButton>();
    b->uibutton = Ref<ui::Button>(go->AddComponent<ui::Button>());
    go->AddComponent<ZMButton>();
    // Created before the icon so that the flag is drawn over it; being larger than the flag, it
    // shows as a yellow border when enabled.
    ui::Image* selection = image(go->transform(), "Selection", {228, 168}, {0, 0}, kYellow);
    selection->setEnabled(false);
    b->backgroundImage = Ref<ui::Image>(selection);
    ui::Image* icon = image(go->transform(), "Icon", {192, 128}, {0, 0}, kWhite);
    b->languageIcon = Ref<ui::Image>(icon);
    auto* shadow = icon->gameObject().AddComponent<ui::Shadow>();
    shadow->effectDistance = {4.0f, -4.0f};
    b->shadow = Ref<ui::Shadow>(shadow);
    auto* trigger = go->AddComponent<ui::EventTrigger>();
    // The handlers hold a Ref, not the raw pointer, and test it on each event, so an event
    // arriving after the button is destroyed does nothing.
    Ref<SelectLanguageButton> button(b);
    trigger->on(ui::EventTriggerType::PointerDown).add([button](ui::PointerEventData&) {
        // The handler is found by its name at run time, so renaming it in the button's class would
        // not be caught by the compiler.
        if (SelectLanguageButton* s = button.get()) s->gameObject().SendMessage("OnHighlight", true);
    });
    trigger->on(ui::EventTriggerType::PointerUp).add([button](ui::PointerEventData&) {
        if (SelectLanguageButton* s = button.get()) s->gameObject().SendMessage("OnHighlight", false);
    });
    return go;
}

} // namespace

void BuildSettingsMenu(Scene&) {
    ScreenShell s = screenShell(kSettingsMenu, modalShell(40));
    auto* modal = addScreen<ZMSettingsScreen>(s);
    modal->facebookPageId = kFacebookPageId;
    modal->twitterUserName = kTwitterUserName;
    fillSettings(*modal, s.panelTransform());
    s.go->SetActive(true);
}

// Sorted at 50, it lies over the settings menu at 40, whose language button leads here. The
// templates are registered first, so this scene can also be built without a prior Register.
void BuildSelectLanguageModal(Scene&) {
    RegisterTemplates();
    ScreenShell s = screenShell(kSelectLanguageModal, modalShell(50));
    auto* modal = addScreen<ZMSelectLanguageModal>(s);
    auto* slide = s.go->AddComponent<BRVScreenTransition>();
    slide->screen = Ref<BRVScreen>(modal);
    slide->container = Ref<ui::Graphic>(s.panel);
    Transform& c = card(*modal, s.panelTransform(), {920, 1400}, "LANGUAGE_TITLE", kLanguageClose);
    GameObject* grid = child(c, kLanguageGrid, {800, 980}, {0, -80});
    auto* layout = grid->AddComponent<ui::GridLayoutGroup>();
    layout->cellSize = {240, 180};
    layout->spacing = {24, 24};
    layout->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns take 3 * 240 + 2 * 24 = 768 of the grid's 800. Four rows take 792 of its 980,
    // while a fifth would need 996.
    layout->constraintCount = 3;
    layout->childAlignment = ui::TextAnchor::UpperCenter;
    modal->languageButtonTemplate = kLanguageButtonTemplate;
    modal->gridTransform = Ref<Transform>(&grid->transform());
    s.go->SetActive(true);
}

void RegisterTemplates() {
    // The check lets this run repeatedly, from Register and again on every build of the language
    // modal, without registering the name twice.
    if (!resources::hasTemplate(kLanguageButtonTemplate))
        resources::registerTemplate(kLanguageButtonTemplate, buildLanguageButton);
    locale_flags::Register();
}

void Register() {
    RegisterTemplates();
    // Names already registered are skipped, so a repeated call keeps the first build function.
    for (auto [name, build] : {std::pair{kSettingsMenu, &BuildSettingsMenu},
                               std::pair{kSelectLanguageModal, &BuildSelectLanguageModal}})
        if (!scene::isRegistered(name)) scene::registerScene(name, build);
}

} // namespace settings_scenes
