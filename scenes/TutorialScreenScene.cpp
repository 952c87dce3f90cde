#include "scenes/TutorialScreenScene.hpp"

#include <string>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVUIScreenLoader.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "game/core/ZMRewardEffect.hpp"
#include "game/core/ZMTutorialPlatformUIController.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMTiltVisual.hpp"
#include "services/Localization/LocalizeLabel.hpp"

using namespace eng;

namespace tutorial_scene {
namespace {

ui::RectTransform* place(GameObject& go, glm::vec2 size, glm::vec2 at) {
    auto* rt = ui::RectTransform::of(go);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
}

// A label of the TUTORIAL sheet; it takes no touches, so play goes on under it.
ui::Text* label(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, int fontSize,
                const char* key) {
    auto* go = GameObject::Create(name, &parent);
    place(*go, size, at);
    auto* t = go->AddComponent<ui::Text>();
    t->fontSize = fontSize;
    t->alignment = ui::TextAnchor::MiddleCenter;
    t->color = Color(1.0f);
    t->raycastTarget = false;
    if (key) {
        auto* l = go->AddComponent<LocalizeLabel>();
        l->key = key;
        l->sheet = "TUTORIAL";
    }
    return t;
}

UIColorAnimation* animated(GameObject& go, bool hidden = true) {
    auto* a = go.AddComponent<UIColorAnimation>();
    if (hidden) go.SetActive(false);
    return a;
}

UIColorAnimation* animatedLabel(Transform& parent, const char* name, glm::vec2 at, int fontSize,
                                const char* key) {
    return animated(label(parent, name, {900, 160}, at, fontSize, key)->gameObject());
}

// A captioned button (hidden until its stage shows it) that calls `action` on the screen.
UIColorAnimation* button(Transform& parent, const char* name, glm::vec2 at, const char* key,
                         Ref<ZMTutorialScreen> screen, void (ZMTutorialScreen::*action)()) {
    auto* go = GameObject::Create(name, &parent);
    place(*go, {420, 130}, at);
    go->AddComponent<ui::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.25f);
    go->AddComponent<ui::Button>()->onClick.add([screen, action] {
        if (ZMTutorialScreen* s = screen.get()) (s->*action)();
    });
    label(go->transform(), "Caption", {420, 130}, {0, 0}, 56, key);
    return animated(*go);
}

ZMTutorialPlatformUIController* platformInstructions(Transform& parent) {
    auto* go = GameObject::Create("PlatformInstructions", &parent);
    place(*go, {1080, 600}, {0, -500});
    auto* c = go->AddComponent<ZMTutorialPlatformUIController>();
    c->swipeInstructionLabel = Ref<UIColorAnimation>(
        animatedLabel(go->transform(), "SwipeInstruction", {0, 120}, 64, "SWIPE_TITLE"));
    c->tapInstructionLabel =
        Ref<UIColorAnimation>(animatedLabel(go->transform(), "TapInstruction", {0, 120}, 64, "MATCH_TITLE"));
    auto* finger = GameObject::Create("SwipeFinger", &go->transform());
    place(*finger, {120, 120}, {0, -80});
    finger->AddComponent<ui::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.8f);
    auto* swipe = finger->AddComponent<Animator>();
    swipe->setEnabled(false);
    c->swipeEffectAnimator = Ref<Animator>(swipe);
    auto* tap = GameObject::Create("TapEffect", &go->transform());
    place(*tap, {120, 120}, {0, -80});
    auto* ps = tap->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0.0f;
    c->tapEffect = Ref<ParticleSystem>(ps);
    ui::Text* faster = label(go->transform(), "FasterInstruction", {900, 120}, {0, -220}, 56, "SWIPE_TITLE");
    faster->setEnabled(false);
    c->fasterInstructionLabel = Ref<ui::Text>(faster);
    auto* fasterAnimator = faster->gameObject().AddComponent<Animator>();
    fasterAnimator->setEnabled(false);
    c->fasterInstructionAnimator = Ref<Animator>(fasterAnimator);
    return c;
}

} // namespace

void Build(Scene&) {
    auto* root = GameObject::Create("TutorialScreen");
    root->SetActive(false);
    root->tag = BRVUIScreenLoader::kOverlayTag;
    ui::RectTransform::of(*root);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 25;
    canvas->scaleMode = ui::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1080.0f, 1920.0f};
    root->AddComponent<ui::GraphicRaycaster>();
    auto* contents = GameObject::Create("contents", &root->transform());
    auto* crt = ui::RectTransform::of(*contents);
    crt->setAnchors({0, 0}, {1, 1});
    crt->setSizeDelta({0, 0});
    auto* panel = GameObject::Create("panel", &contents->transform());
    place(*panel, {1080, 1920}, {0, 0});
    auto* container = panel->AddComponent<ui::Image>();
    container->color = Color(0.0f);
    container->raycastTarget = false;

    auto* screen = root->AddComponent<ZMTutorialScreen>();
    screen->canvas = Ref<ui::Canvas>(canvas);
    screen->contents = contents->ref();
    screen->container = Ref<ui::Graphic>(container);
    screen->keepAliveAcrossScenes = true;
    screen->opacity = BRV::Opacity::Transparent; // the lesson is given over the running game
    Ref<ZMTutorialScreen> self(screen);
    Transform& c = panel->transform();
    ZMTutorialUI& ui = screen->tutorialUI;
    ui.matchToGo = Ref<UIColorAnimation>(animatedLabel(c, "MatchToGo", {0, 560}, 96, "INTRO_TITLE"));
    ui.goLabel = Ref<UIColorAnimation>(animatedLabel(c, "GoLabel", {0, 400}, 120, nullptr));
    ui.fireWarningLabel =
        Ref<UIColorAnimation>(animatedLabel(c, "FireWarning", {0, 560}, 96, "FIREBALL_TITLE"));
    ui.fireInstructionLabel =
        Ref<UIColorAnimation>(animatedLabel(c, "FireInstruction", {0, 420}, 64, "FIREBALL_TITLE"));
    ui.tiltInstructionLabel =
        Ref<UIColorAnimation>(animatedLabel(c, "TiltInstruction", {0, 420}, 64, "TILT_TITLE"));
    auto* tilt = GameObject::Create("TiltVisual", &c);
    place(*tilt, {200, 200}, {0, 200});
    tilt->AddComponent<ui::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.8f);
    ui.tiltVisual = Ref<UIColorAnimation>(animated(*tilt));
    // The tilt picture rocks from side to side while it shows.
    tilt->AddComponent<ZMTiltVisual>()->colorAnimation = ui.tiltVisual;
    ui.skipTutorialButton = Ref<UIColorAnimation>(
        button(c, "SkipTutorialButton", {300, 820}, "SKIP_TITLE", self, &ZMTutorialScreen::OnSkipPressed));
    ui.learnToPlayButton = Ref<UIColorAnimation>(button(c, "LearnToPlayButton", {0, -820}, "LEARN_TITLE",
                                                        self, &ZMTutorialScreen::OnPlayTutorialPressed));
    ui.platformUIController = Ref<ZMTutorialPlatformUIController>(platformInstructions(c));
    ui::Text* reward = label(c, "RewardText", {900, 200}, {0, 300}, 110, "GREAT_TITLE");
    ui.rewardEffect = Ref<ZMRewardEffect>(reward->gameObject().AddComponent<ZMRewardEffect>());
    // The match label and the buttons fade in and out together.
    screen->fadeUIElements = {ui.matchToGo, ui.skipTutorialButton, ui.learnToPlayButton};
    root->SetActive(true);
}

} // namespace tutorial_scene
