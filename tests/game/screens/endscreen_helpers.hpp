// Builders for the end-screen tests: the heads-up display with its big score, and the end-screen overlay
// with its sequencer, slides, golden score, score fades, hat panel, polaroid and the share picture's stage;
// a reader of the polaroid operations it called.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/BRVUIBasicAnimation.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "framework/ui/screen_helpers.hpp"
#include "game/screens/ZMEndScreenAnimationController.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameOverScoreText.hpp"
#include "game/screens/ZMGameScoreUI.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMHatUnlockAnimationController.hpp"
#include "game/screens/ZMPolaroid.hpp"
#include "game/screens/ZMPolaroidAnimationController.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"
#include "game/world/QXBackground.hpp"
#include "support/harness.hpp"

namespace endtest {

// Pointers into the built display; the struct owns none of the objects and is free to be copied.
struct Hud {
    ZMGameUIScreen* screen = nullptr;
    ZMGameScoreUI* bigScore = nullptr;
    eng::ui::Text* bigText = nullptr;
    eng::GameObject* pauseButton = nullptr;
    eng::GameObject* gameOverPlace = nullptr;
};

// The heads-up display, registered, its big score at (0, 500) with its game-over place at (0, 800).
inline Hud makeHud() {
    Hud h;
    screentest::Parts p;
    h.screen = screentest::makeScreen<ZMGameUIScreen>("HUD", {.button = false}, &p);
    auto* place = eng::GameObject::Create("GameOverPlace", &p.container->transform());
    eng::ui::RectTransform::of(*place);
    // 300 above the big score, so a test can tell by height whether the score has moved to its
    // game-over place.
    place->transform().localPosition = glm::vec3(0.0f, 800.0f, 0.0f);
    h.gameOverPlace = place;
    auto* big = eng::GameObject::Create("BigScore", &p.container->transform());
    // The score object is switched off while it is put together and comes on again once
    // transitionPosition is set, so its component does not start up with that reference missing.
    big->SetActive(false);
    eng::ui::RectTransform::of(*big)->setSizeDelta({600, 300});
    big->transform().localPosition = glm::vec3(0.0f, 500.0f, 0.0f);
    h.bigText = big->AddComponent<eng::ui::Text>();
    h.bigScore = big->AddComponent<ZMGameScoreUI>();
    h.bigScore->transitionPosition = eng::Ref<eng::ui::RectTransform>(eng::ui::RectTransform::of(*place));
    big->SetActive(true);
    h.pauseButton = eng::GameObject::Create("Pause", &p.container->transform());
    h.screen->pauseButton = eng::Ref<eng::ui::Button>(h.pauseButton->AddComponent<eng::ui::Button>());
    h.screen->scoreUI = eng::Ref<ZMGameScoreUI>(h.bigScore);
    // The two fonts differ in both fields, so a test can tell which of them the label was given.
    h.screen->scoreLabelFont = {100, false};
    h.screen->scoreLabel1000Font = {80, true};
    // Called by hand because no loader is involved here. It comes after the references are set and
    // before the screen is registered.
    h.screen->OnLoad();
    BRVUI::AddScreen(h.screen);
    return h;
}

// Handles to the parts the end-screen tests look at. The pointers do not own anything;
// makeEndScreen fills them all in.
struct EndScreen {
    ZMEndScreenOverlay* overlay = nullptr;
    ZMEndScreenAnimationController* controller = nullptr;
    ZMGameOverScoreText* gold = nullptr;
    eng::ui::Text *goldText = nullptr, *goldShadow = nullptr, *title = nullptr;
    BRVUIBasicAnimation *titleSlide = nullptr, *menuSlide = nullptr, *playSlide = nullptr;
    BRVUIBasicAnimation *headerSlide = nullptr, *containerSlide = nullptr;
    UIColorAnimation *header = nullptr, *container = nullptr;
    eng::GameObject *hatPanel = nullptr, *polaroid = nullptr, *topScore = nullptr;
    ZMHatUnlockAnimationController* hat = nullptr;
    // The hat panel's animation: "" while its animator is off, else its state ("HatReveal", "HatHide").
    std::string hatState() const {
        // A missing animator and one that is switched off both read as "", so a test can compare
        // with one string and need not check for null first.
        eng::Animator* a = hat->animator();
        return a && a->enabled() ? a->GetCurrentAnimatorStateInfo(0).name : "";
    }
    // The polaroid's animation: "" while its animator is off, else its state.
    std::string polaroidState() const {
        auto* a = polaroid->GetComponent<eng::Animator>();
        return a && a->enabled() ? a->GetCurrentAnimatorStateInfo(0).name : "";
    }
    ZMShareImageSceneManager* stage = nullptr; // the share picture's stage, its camera off until set up
    eng::render::Camera* stageCamera = nullptr;
    QXGameBackground* sky = nullptr; // the game's sky; its flash lasts the whole test
    // True from the moment the sky's timer is set. makeEndScreen gives the flash such a long
    // duration that the timer does not run out before a test looks.
    bool skyFlashed() const { return sky->flashTimer > 0.0f; }
    screentest::Parts parts;
};

namespace detail {
// Makes a panel of 400 by 100 with a slide on it and returns the slide; other components are added
// to the same object through it.
inline BRVUIBasicAnimation* slide(eng::Transform& parent, const std::string& name, glm::vec2 at) {
    auto* go = eng::GameObject::Create(name, &parent);
    auto* rt = eng::ui::RectTransform::of(*go);
    rt->setSizeDelta({400, 100});
    rt->setAnchoredPosition(at);
    auto* a = go->AddComponent<BRVUIBasicAnimation>();
    // The x part is 0, so the slide moves up and down only, and its progress can be read from the
    // height alone, as y() does.
    a->offsetModifier = glm::vec2(0.0f, -2.0f);
    return a;
}
// The polaroid with states that only wait, and the stage its picture comes from.
inline void polaroid(EndScreen& e) {
    // The states carry names and no clips, so an animator stays in the state it was told to play
    // and polaroidState can report it long afterwards.
    auto controller = std::make_shared<eng::AnimatorController>();
    eng::AnimatorLayer layer;
    layer.defaultState = "Idle";
    // Takes the names from the controller's own constants, so the states here follow if those are
    // renamed. The hat panel below spells its names out.
    for (const std::string& state : {std::string("Idle"), ZMPolaroidAnimationController::k_Animation_Reveal,
                                     ZMPolaroidAnimationController::k_Animation_Hide})
        layer.states.push_back(eng::AnimatorState{.name = state});
    // push_back stores a copy of the layer, so the states have to be in it before this line.
    controller->layers.push_back(layer);
    // The animator is added ahead of the two components that work with it.
    e.polaroid->AddComponent<eng::Animator>()->setController(controller);
    e.polaroid->AddComponent<ZMPolaroidAnimationController>();
    e.polaroid->AddComponent<ZMPolaroid>();
    // The stage is a root object and not a child of the end screen, so switching the overlay or
    // the polaroid off does not switch it off too.
    auto* stageGo = eng::GameObject::Create("ShareStage");
    auto* camGo = eng::GameObject::Create("ShareCamera", &stageGo->transform());
    e.stageCamera = camGo->AddComponent<eng::render::Camera>();
    e.stageCamera->setEnabled(false);
    e.stage = stageGo->AddComponent<ZMShareImageSceneManager>();
    e.stage->renderCamera = eng::Ref<eng::render::Camera>(e.stageCamera);
}
// The hat panel with states that only wait, so the panel stays in the state last played.
inline ZMHatUnlockAnimationController* hatPanel(eng::GameObject& go) {
    auto controller = std::make_shared<eng::AnimatorController>();
    eng::AnimatorLayer layer;
    layer.defaultState = "Idle";
    // hatState hands these names back, so tests compare against exactly these spellings.
    for (const char* state : {"Idle", "HatReveal", "HatHide", "HatUnlock", "HatUnlockHide"})
        layer.states.push_back(eng::AnimatorState{.name = state});
    controller->layers.push_back(layer);
    go.AddComponent<eng::Animator>()->setController(controller);
    auto* hat = go.AddComponent<ZMHatUnlockAnimationController>();
    // An empty object stands in as the parent for the hat, as no hat art is built here.
    hat->hatParent =
        eng::Ref<eng::Transform>(&eng::GameObject::Create("HatParent", &go.transform())->transform());
    return hat;
}
// Makes an image with a colour animation on it. The image goes on first, so the animation has
// something to tint.
inline UIColorAnimation* fade(eng::Transform& parent, const std::string& name) {
    auto* go = eng::GameObject::Create(name, &parent);
    eng::ui::RectTransform::of(*go)->setSizeDelta({400, 100});
    go->AddComponent<eng::ui::Image>();
    return go->AddComponent<UIColorAnimation>();
}
} // namespace detail

// The end-screen overlay (shown when made unless hideOnAwake), registered and loaded.
inline EndScreen makeEndScreen(bool hideOnAwake = true) {
    // Builds the overlay in a fixed order: make the screen, switch it off, add the parts, wire the
    // references, switch it on, call OnLoad, register it.
    EndScreen e;
    e.overlay = screentest::makeScreen<ZMEndScreenOverlay>(
        "EndScreen", {.hideOnAwake = hideOnAwake, .button = false}, &e.parts);
    eng::GameObject& go = e.overlay->gameObject();
    eng::Transform& panel = e.parts.container->transform();
    // Off while the parts are added, so the controller added to this same object does not start
    // before its references are set.
    go.SetActive(false);
    e.titleSlide = detail::slide(panel, "Title", {0, 600});
    // The title's text sits on the sliding object, so the slide moves the text with it.
    e.title = e.titleSlide->gameObject().AddComponent<eng::ui::Text>();
    e.menuSlide = detail::slide(panel, "Menu", {-200, -600});
    e.playSlide = detail::slide(panel, "Play", {200, -600});
    e.headerSlide = detail::slide(panel, "ScoreHeaderSlide", {0, 300});
    e.containerSlide = detail::slide(panel, "ScoreContainerSlide", {0, 100});
    // The header and the container each have two objects, one that slides (made above) and one
    // that fades, so a test can watch the two effects apart.
    e.header = detail::fade(panel, "ScoreHeader");
    e.container = detail::fade(panel, "ScoreContainer");
    auto* goldGo = eng::GameObject::Create("GoldScore", &panel);
    eng::ui::RectTransform::of(*goldGo)->setSizeDelta({600, 200});
    eng::ui::RectTransform::of(*goldGo)->setAnchoredPosition({0, 200});
    e.goldText = goldGo->AddComponent<eng::ui::Text>();
    auto* shadowGo = eng::GameObject::Create("GoldShadow", &goldGo->transform());
    eng::ui::RectTransform::of(*shadowGo);
    e.goldShadow = shadowGo->AddComponent<eng::ui::Text>();
    e.gold = goldGo->AddComponent<ZMGameOverScoreText>();
    e.gold->colorText = eng::Ref<eng::ui::Text>(e.goldText);
    e.gold->shadowText = eng::Ref<eng::ui::Text>(e.goldShadow);
    e.hatPanel = eng::GameObject::Create("HatPanel", &panel);
    e.hat = detail::hatPanel(*e.hatPanel);
    e.polaroid = eng::GameObject::Create("Polaroid", &panel);
    // The polaroid starts switched off and is not switched on here, so a test that finds it active
    // knows the end screen did that.
    e.polaroid->SetActive(false);
    detail::polaroid(e);
    e.topScore = eng::GameObject::Create("TopScore", &panel);
    // The controller sits on the overlay's own object. The references below must be in place
    // before SetActive(true) further down.
    e.controller = go.AddComponent<ZMEndScreenAnimationController>();
    e.controller->titleAnimation = eng::Ref<BRVUIBasicAnimation>(e.titleSlide);
    e.controller->menuButtonAnimation = eng::Ref<BRVUIBasicAnimation>(e.menuSlide);
    e.controller->playButtonAnimation = eng::Ref<BRVUIBasicAnimation>(e.playSlide);
    e.controller->scoreHeaderAnimation = eng::Ref<BRVUIBasicAnimation>(e.headerSlide);
    e.controller->scoreContainerAnimation = eng::Ref<BRVUIBasicAnimation>(e.containerSlide);
    e.controller->goldScoreText = eng::Ref<ZMGameOverScoreText>(e.gold);
    e.controller->scoreHeader = eng::Ref<UIColorAnimation>(e.header);
    e.controller->scoreContainer = eng::Ref<UIColorAnimation>(e.container);
    e.controller->hatUnlockAnimationController = eng::Ref<ZMHatUnlockAnimationController>(e.hat);
    e.sky = eng::GameObject::Create("GameSky")->AddComponent<QXGameBackground>();
    // skyFlashed looks for a timer above 0. With a short duration the flash could be over before
    // the test asks.
    e.sky->flashDuration = 1000.0f;
    e.controller->gameBackground = eng::Ref<QXBackground>(e.sky);
    e.overlay->polaroidAnimationController = e.polaroid->ref();
    // The overlay writes its score into the title's text, so e.title is where a test reads the
    // score label.
    e.overlay->scoreLabel = eng::Ref<eng::ui::Text>(e.title);
    e.overlay->topScoreObject = e.topScore->ref();
    go.SetActive(true);
    // Runs after the object is on and wired, and before AddScreen makes the overlay known to
    // BRVUI.
    e.overlay->OnLoad();
    BRVUI::AddScreen(e.overlay);
    return e;
}

// The polaroid's operations the end screen called since this log was made, in order, read from their
// own log lines: "revealPolaroid", "hidePolaroid", "resetPolaroid".
struct HookLog {
    // Remembers how long the captured log was, so earlier lines are left out. If the log is
    // emptied later, lines up to this index are missed, so make the HookLog after the harness.
    std::size_t from = eng::log::captured().size();
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        const auto& lines = eng::log::captured();
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            // Matches on parts of the log text, so a reworded message in the polaroid code would
            // make calls vanish from this list. A line counts once at most, and lines that match
            // nothing are passed over.
            if (l.find("TriggerRevealAnimation") != std::string::npos)
                out.push_back("revealPolaroid");
            else if (l.find("TriggerHideAnimation, isHiding = ") != std::string::npos)
                out.push_back("hidePolaroid");
            else if (l.find("Polaroid reset") != std::string::npos)
                out.push_back("resetPolaroid");
        }
        return out;
    }
    int count(const std::string& c) const {
        // Reads the log afresh on each call, so the count includes what was logged since the last
        // one.
        const std::vector<std::string> all = calls();
        return static_cast<int>(std::count(all.begin(), all.end(), c));
    }
};

// The height a slide has reached.
inline float y(BRVUIBasicAnimation* a) {
    // Reads the anchored position, the same value detail::slide sets, so it can be compared
    // directly with the heights given in makeEndScreen. The object must have a RectTransform,
    // which detail::slide sees to.
    return a->gameObject().GetComponent<eng::ui::RectTransform>()->anchoredPosition().y;
}

// The end screen shown over the heads-up display with a score of 1234, its polaroid calls counted.
struct Shown {
    // The order of the members matters, as they are built from top to bottom: the harness before
    // any object, the display before the end screen, and the log last, so that nothing logged
    // while building is counted.
    testing_support::Harness h;
    Hud hud = makeHud();
    EndScreen e = makeEndScreen();
    HookLog hooks;
    Shown() {
        h.frame(); // the sequencer starts
        // The score is set before Show, so the overlay finds 1234 when it comes up.
        ZMStats::CurrentScore(1234);
        e.overlay->Show(true);
    }
};

} // namespace endtest
