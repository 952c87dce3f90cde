/*
 * Builds the tutorial's overlay in code: Build makes an inactive screen shell, puts a
 * ZMTutorialScreen on it and hangs the labels, buttons and pictures under its panel. The small
 * helpers before it make one kind of element each, and whatever passes through animated() starts
 * switched off. Build hands the pieces over as Refs in the screen's tutorialUI, and the parts of
 * the platform lesson go through a controller of their own. The shell is activated last, once
 * those references are filled in.
 */
#include "scenes/TutorialScreenScene.hpp"

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/ui.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "game/core/ZMRewardEffect.hpp"
#include "game/core/ZMTutorialPlatformUIController.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMTiltVisual.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;

namespace tutorial_scene {
namespace {

using ui_parts::child;

// A label of the TUTORIAL sheet (a fixed one without a key); it takes no touches, so play goes on under it.
ui::Text* label(Transform& parent, const char* name, glm::vec2 size, glm::vec2 at, int fontSize,
                const char* key) {
    // Without a key the object gets no LocalizeLabel and no text is written to it here.
    return key ? ui_parts::localized(parent, name, size, at, fontSize, key, "TUTORIAL")
               : ui_parts::label(parent, name, size, at, fontSize);
}

// Hiding works through the object's active flag, not its colour, so showing the element takes
// activating the object as well as any fade. The component is added before the object is switched
// off.
UIColorAnimation* animated(GameObject& go, bool hidden = true) {
    auto* a = go.AddComponent<UIColorAnimation>();
    if (hidden) go.SetActive(false);
    return a;
}

// Returns the animation, not the text. A caller that needs the ui::Text itself, as the "faster"
// prompt does, uses label() directly.
UIColorAnimation* animatedLabel(Transform& parent, const char* name, glm::vec2 at, int fontSize,
                                const char* key) {
    return animated(label(parent, name, {900, 160}, at, fontSize, key)->gameObject());
}

// A captioned button (hidden until its stage shows it) that calls `action` on the screen.
UIColorAnimation* button(Transform& parent, const char* name, glm::vec2 at, const char* key,
                         ZMTutorialScreen& screen, void (ZMTutorialScreen::*action)()) {
    // The face is white but its alpha of 0.25 is below the 0.5 that addCaption() asks of a bright
    // face, so the caption stays white. The handler from call() holds a Ref to the screen and does
    // nothing once the screen is gone.
    ui::Button* b = ui_parts::button(parent, name, {420, 130}, at, Color(1.0f, 1.0f, 1.0f, 0.25f),
                                     {key, "TUTORIAL", 56}, ui_parts::call(screen, action));
    return animated(b->gameObject());
}

// An animator controller that waits in "Idle" until the named state is played: that state runs the
// clip once and stays on its last frame until it is played again.
std::shared_ptr<AnimatorController> playedOnce(const char* name, std::shared_ptr<AnimationClip> clip) {
    // The clip and its state carry the same name, so code that plays the state needs exactly this
    // string.
    clip->name = name;
    AnimatorState idle, played;
    idle.name = "Idle";
    played.name = name;
    played.clip = std::move(clip);
    AnimatorLayer layer;
    // "Idle" has no clip, so starting in it moves nothing.
    layer.states = {idle, played};
    layer.defaultState = "Idle";
    auto c = std::make_shared<AnimatorController>();
    c->layers.push_back(layer);
    return c;
}

// The finger slides from left to right across the platform.
std::shared_ptr<AnimatorController> swipeVisual() {
    auto clip = std::make_shared<AnimationClip>();
    // Only x has a curve, so the finger keeps its height of -80. It travels 440 units in 0.6
    // seconds; being 120 wide, it covers -280 to 280, well inside the 1080-wide parent.
    clip->SetCurve("", "localPosition.x", AnimationCurve::EaseInOut(0.0f, -220.0f, 0.6f, 220.0f));
    return playedOnce("SwipeVisual", clip);
}

// The "faster" prompt swells and settles back.
std::shared_ptr<AnimatorController> swipeFaster() {
    auto clip = std::make_shared<AnimationClip>();
    for (const char* axis : {"localScale.x", "localScale.y"}) {
        // Three keys in all: scale 1 at 0 seconds, 1.25 at 0.15 and 1 again at 0.4. Both axes get
        // the same curve, which keeps the proportions, and the last frame is the normal size, so
        // the prompt can rest on it.
        AnimationCurve c = AnimationCurve::EaseInOut(0.0f, 1.0f, 0.15f, 1.25f);
        c.AddKey(0.4f, 1.0f);
        clip->SetCurve("", axis, c);
    }
    return playedOnce("SwipeFaster", clip);
}

// Builds the platform lesson's parts and wires them into one controller. The swipe and tap labels
// share the place {0, 120}, and the finger and the tap effect share {0, -80}, so showing both of a
// pair at once would overlap them.
ZMTutorialPlatformUIController* platformInstructions(Transform& parent) {
    GameObject* go = child(parent, "PlatformInstructions", {1080, 600}, {0, -500});
    auto* c = go->AddComponent<ZMTutorialPlatformUIController>();
    c->swipeInstructionLabel = Ref<UIColorAnimation>(
        animatedLabel(go->transform(), "SwipeInstruction", {0, 120}, 64, "SWIPE_TITLE"));
    c->tapInstructionLabel =
        Ref<UIColorAnimation>(animatedLabel(go->transform(), "TapInstruction", {0, 120}, 64, "MATCH_TITLE"));
    GameObject* finger = child(go->transform(), "SwipeFinger", {120, 120}, {0, -80});
    finger->AddComponent<ui::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.8f);
    auto* swipe = finger->AddComponent<Animator>();
    swipe->setController(swipeVisual());
    // Enabling the animator is not enough to move the finger: its controller starts in "Idle", so
    // "SwipeVisual" has to be played too.
    swipe->setEnabled(false);
    c->swipeEffectAnimator = Ref<Animator>(swipe);
    GameObject* tap = child(go->transform(), "TapEffect", {120, 120}, {0, -80});
    auto* ps = tap->AddComponent<ParticleSystem>();
    // Nothing comes out by itself: the system does not start on awake, does not loop and has a
    // steady rate of zero.
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0.0f;
    c->tapEffect = Ref<ParticleSystem>(ps);
    ui::Text* faster = label(go->transform(), "FasterInstruction", {900, 120}, {0, -220}, 56, "SWIPE_TITLE");
    // Hidden by disabling the text component while its object stays active, unlike the labels from
    // animatedLabel(). Showing it means enabling the ui::Text, not activating the object.
    faster->setEnabled(false);
    c->fasterInstructionLabel = Ref<ui::Text>(faster);
    auto* fasterAnimator = faster->gameObject().AddComponent<Animator>();
    fasterAnimator->setController(swipeFaster());
    fasterAnimator->setEnabled(false);
    c->fasterInstructionAnimator = Ref<Animator>(fasterAnimator);
    return c;
}

} // namespace

void Build(Scene&) {
    ui_parts::ScreenShell shell =
        ui_parts::screenShell("TutorialScreen", {.sortingOrder = 25, .panelFillsContents = false});
    // The lesson is given over the running game.
    auto* screen = ui_parts::addScreen<ZMTutorialScreen>(shell);
    // The panel is 1080 x 1920 in the middle of the contents, and the places below are offsets
    // from its centre. The skip button at {300, 820}, 420 by 130, reaches x 510 and y 885, inside
    // the edges at 540 and 960.
    Transform& c = shell.panelTransform();
    // A reference, so the assignments below fill the screen's own struct. The name does not get in
    // the way of ui::Image and the like, since lookup before :: ignores variables.
    ZMTutorialUI& ui = screen->tutorialUI;
    ui.matchToGo = Ref<UIColorAnimation>(animatedLabel(c, "MatchToGo", {0, 560}, 96, "INTRO_TITLE"));
    ui.goLabel = Ref<UIColorAnimation>(animatedLabel(c, "GoLabel", {0, 400}, 120, nullptr));
    // Stages reuse places: this label sits where "MatchToGo" does, and "TiltInstruction" sits
    // where "FireInstruction" does. One has to be hidden before the other shows.
    ui.fireWarningLabel =
        Ref<UIColorAnimation>(animatedLabel(c, "FireWarning", {0, 560}, 96, "FIREBALL_TITLE"));
    ui.fireInstructionLabel =
        Ref<UIColorAnimation>(animatedLabel(c, "FireInstruction", {0, 420}, 64, "FIREBALL_TITLE"));
    ui.tiltInstructionLabel =
        Ref<UIColorAnimation>(animatedLabel(c, "TiltInstruction", {0, 420}, 64, "TILT_TITLE"));
    GameObject* tilt = child(c, "TiltVisual", {200, 200}, {0, 200});
    tilt->AddComponent<ui::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.8f);
    // Has to come before ZMTiltVisual is set up, because that component copies this Ref.
    ui.tiltVisual = Ref<UIColorAnimation>(animated(*tilt));
    // The tilt picture rocks from side to side while it shows.
    tilt->AddComponent<ZMTiltVisual>()->colorAnimation = ui.tiltVisual;
    ui.skipTutorialButton = Ref<UIColorAnimation>(
        button(c, "SkipTutorialButton", {300, 820}, "SKIP_TITLE", *screen, &ZMTutorialScreen::OnSkipPressed));
    ui.learnToPlayButton = Ref<UIColorAnimation>(button(c, "LearnToPlayButton", {0, -820}, "LEARN_TITLE",
                                                        *screen, &ZMTutorialScreen::OnPlayTutorialPressed));
    ui.platformUIController = Ref<ZMTutorialPlatformUIController>(platformInstructions(c));
    ui::Text* reward = label(c, "RewardText", {900, 200}, {0, 300}, 110, "GREAT_TITLE");
    ui.rewardEffect = Ref<ZMRewardEffect>(reward->gameObject().AddComponent<ZMRewardEffect>());
    // The match label and the buttons fade in and out together.
    screen->fadeUIElements = {ui.matchToGo, ui.skipTutorialButton, ui.learnToPlayButton};
    // screenShell() left the object inactive; activating it any earlier would bring the screen up
    // with some of its references still empty.
    shell.go->SetActive(true);
}

} // namespace tutorial_scene
