/*
 * Fills the empty panels of the in-game display, main menu, end screen and two confirm dialogs
 * with their labels, buttons and animations. Each Fill function takes a screen and its panel,
 * creates the children at fixed canvas positions, and stores refs to them in the screen's fields,
 * which is how the screen later finds what to show, hide or animate. Presses travel the other way,
 * from a button through a bound call to a method of the screen. Creation order matters in places:
 * some helpers read the position or parts of an object made earlier, and overlapping elements are
 * stacked in the order they are made.
 */
#include "scenes/ScreenContent.hpp"

#include "eng/animation.hpp"
#include "eng/ui.hpp"
#include "framework/BRVResources.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVUIBasicAnimation.hpp"
#include "framework/ui/BVUIDynamicGradientText.hpp"
#include "framework/ui/ImageSequence.hpp"
#include "framework/ui/UIBasicData.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "framework/ui/UIController.hpp"
#include "game/core/ZMColor.hpp"
#include "game/screens/ZMEndScreenAnimationController.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMExpandableMenu.hpp"
#include "game/screens/ZMGPGAssetSwap.hpp"
#include "game/screens/ZMGameOverScoreText.hpp"
#include "game/screens/ZMGameScoreUI.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "game/screens/ZMJumpingShape.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMMenuUI.hpp"
#include "game/screens/ZMMultiplierBadge.hpp"
#include "game/screens/ZMPlayButtonRotator.hpp"
#include "game/screens/ZMPushButton.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "game/screens/ZMShimmerMask.hpp"
#include "game/world/ZMTurboImageSequenceTrigger.hpp"
#include "scenes/HatScenery.hpp"
#include "scenes/MenuArt.hpp"
#include "scenes/PolaroidContent.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/UIParts.hpp"
#include "services/Lives/ZMLifeManager.hpp"

using namespace eng;

namespace screen_content {

using namespace ui_parts;

namespace {

// Shared by the end screen's score digits and the bar above them, so that both keep one gold.
const Color kGold(1.0f, 0.82f, 0.25f, 1.0f);

// ----- the heads-up display -------------------------------------------------------------------------

ZMMultiplierBadge* multiplierBadge(Transform& panel) {
    GameObject* go = child(panel, "MultiplierBadge", {150, 150}, {-400, 820});
    auto* disc = go->AddComponent<ui::Image>();
    disc->color = Color(1.0f, 1.0f, 1.0f, 0.9f);
    // A press on the disc is not caught by it and can reach what lies behind.
    disc->raycastTarget = false;
    // The digit sits 8 units right of the middle to leave room for the "x" at its left.
    ui::Text* number = label(go->transform(), "Label", {150, 150}, {8, 0}, 80, true);
    number->color = kInk;
    number->text = "1";
    ui::Text* sign = label(go->transform(), "Sign", {60, 60}, {-42, -4}, 44, true);
    sign->color = number->color;
    sign->text = "x";
    auto* badge = go->AddComponent<ZMMultiplierBadge>();
    badge->label = Ref<ui::Text>(number);
    return badge;
}

ui::Button* pauseButton(Transform& panel) {
    // The press goes to the game manager's pause, which says when a pause may come.
    return eventButton(panel, kPauseButton, {150, 150}, {400, 820}, Color(1.0f, 1.0f, 1.0f, 0.5f),
                       UIControllerEventKey::OnPauseButtonPressed, Caption::Fixed("II", 64, true));
}

} // namespace

// Expects a panel not yet filled: nothing here looks for existing children, so a second call would
// add a second set and push the fades again.
void FillGameUI(ZMGameUIScreen& hud, Transform& panel) {
    // The size 200 is also the one both score labels are created with below, so the two have to be
    // changed together.
    hud.scoreLabelFont = {200, true};
    hud.scoreLabel1000Font = {150, true};
    const glm::vec2 scoreSize{1000, 260}, scoreAt{0, 640};
    // The pulse label shares the score's size, place and first text and is made before it, so the
    // two coincide with the score on top.
    ui::Text* pulse = label(panel, "ScorePulseLabel", scoreSize, scoreAt, 200, true);
    pulse->text = "0";
    ui::Text* score = label(panel, "ScoreLabel", scoreSize, scoreAt, 200, true);
    score->text = "0";
    // Where the big score flies at game over: over the end screen's golden score.
    auto* place = ui::RectTransform::of(*child(panel, "ScoreGameOverPlace", scoreSize, {0, 150}));
    // The component goes on the score label's own object, since that is what flies; its target is
    // an empty rectangle that draws nothing.
    auto* scoreUI = score->gameObject().AddComponent<ZMGameScoreUI>();
    scoreUI->transitionPosition = Ref<ui::RectTransform>(place);
    ui::Text* change = label(panel, "ScoreChangeLabel", {600, 100}, {0, 470}, 70, true);
    ui::Text* perfect = label(panel, "PerfectLabel", {1000, 100}, {0, 380}, 60, true);
    ZMMultiplierBadge* badge = multiplierBadge(panel);
    ui::Button* pause = pauseButton(panel);
    hud.scoreLabel = Ref<ui::Text>(score);
    hud.scorePulseLabel = Ref<ui::Text>(pulse);
    hud.scoreChangeLabel = Ref<ui::Text>(change);
    hud.perfectLabel = Ref<ui::Text>(perfect);
    hud.scoreUI = Ref<ZMGameScoreUI>(scoreUI);
    hud.multiplierBadge = Ref<ZMMultiplierBadge>(badge);
    hud.pauseButton = Ref<ui::Button>(pause);
    // The in-game components fade in each time the display shows.
    for (GameObject* g : {&pause->gameObject(), &badge->gameObject()}) {
        auto* fade = g->AddComponent<UIColorAnimation>();
        // The fade is set to the object's own graphic, the disc or the button's face, and leaves
        // the children out.
        fade->withChildren = false;
        hud.fadeUIElements.push_back(Ref<UIColorAnimation>(fade));
    }
}

// ----- the main menu ------------------------------------------------------------------------------------

// ----- the main menu's scenery ------------------------------------------------------------------------

namespace {

// The Play button's hearts: a container per life in a row over the lower part of the button (on a holder
// of their own laid over the button, so that the button's face stays its own), and the heart that flies
// off when a game starts (a flat mesh, kept off until the flight copies it).
ZMPlayButton* playButtonHearts(GameObject& play, Transform& panel) {
    auto* button = play.AddComponent<ZMPlayButton>();
    // The holder is a child of the panel, so this position fits it as long as the button is a
    // direct child of the same panel. With Play at (0, -200) the holder lands at (0, -312), within
    // the button's lower half.
    const glm::vec2 at = ui::RectTransform::of(play)->anchoredPosition();
    GameObject* holder = child(panel, "PlayHearts", {360, 120}, at + glm::vec2(0, -112));
    const int lives = ZMLifeManager::lifeMaxCount;
    for (int i = 0; i < lives; ++i) {
        // Centres the row for whatever number of lives: three give x = -80, 0 and 80, two give -40
        // and 40.
        const float x = 80.0f * (static_cast<float>(i) - static_cast<float>(lives - 1) * 0.5f);
        ui::Image* heart =
            image(holder->transform(), "HeartContainer", {64, 58}, {x, 0}, menu_art::kHeartRed);
        heart->sprite = menu_art::HeartSprite();
        // The list runs from left to right, one container per life.
        button->heartContainers.push_back(heart->gameObject().ref());
    }
    auto* flying = GameObject::Create("Heart", &holder->transform());
    flying->SetActive(false);
    flying->AddComponent<render::MeshFilter>()->setSharedMesh(menu_art::HeartMesh(1.0f));
    auto* r = flying->AddComponent<render::MeshRenderer>();
    auto mat = std::make_shared<render::Material>("Unlit/VertexColor");
    mat->setMainColor(menu_art::kHeartRed);
    r->setSharedMaterial(std::move(mat));
    // The heart is off twice, as an object and as a renderer, so whoever shows a copy must switch
    // on both.
    r->setEnabled(false);
    button->heart = flying->ref();
    return button;
}

// A hop of 60 canvas units and back, then a rest, over and over.
std::shared_ptr<AnimatorController> shapeJump() {
    // Built on the first call and then shared by all four shapes; a change made to it through one
    // of them would reach the others.
    static std::shared_ptr<AnimatorController> c = [] {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "ShapeJump";
        clip->wrapMode = WrapMode::Loop;
        // "Shape" is the name of the child below the animator's object, as menuPanel creates it;
        // renaming one without the other leaves the curve with nothing to move. Moving the child
        // and not the holder keeps each shape's place in the row. The hop takes 0.5 seconds, and
        // the flat stretch up to 1.6 is the rest.
        clip->SetCurve("Shape", "localPosition.y",
                       AnimationCurve({{0.0f, 0.0f}, {0.25f, 60.0f}, {0.5f, 0.0f}, {1.6f, 0.0f}}));
        return scene_parts::playing(clip);
    }();
    return c;
}

// The lower panel that slides up to its height, with the four shapes that jump on it one after the other.
ZMMenuUI* menuPanel(Transform& panel) {
    ui::Image* bar = image(panel, "MenuPanel", {760, 150}, {0, 0}, Color(1.0f, 1.0f, 1.0f, 0.16f));
    ui::RectTransform* rt = ui::RectTransform::of(bar->gameObject());
    // Ties the bar to the middle of the panel's bottom edge. The position is set again afterwards
    // because it is measured from the anchors.
    rt->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rt->setAnchoredPosition({0, 0});
    const Color colors[] = {ZMColor::Yellow(), ZMColor::Red(), ZMColor::Green(), ZMColor::Blue()};
    for (int i = 0; i < 4; ++i) {
        // The four holders stand at x = -240, -80, 80 and 240, even about the middle.
        GameObject* holder = child(bar->transform(), "JumpingShape", {90, 90}, {-240.0f + 160.0f * i, 0});
        image(holder->transform(), "Shape", {70, 70}, {0, 0}, colors[i]);
        holder->AddComponent<Animator>()->setController(shapeJump());
        // Ids run 0 to 3 from left to right, in the order of `colors`.
        holder->AddComponent<ZMJumpingShape>()->shapeId = i;
    }
    return bar->gameObject().AddComponent<ZMMenuUI>();
}

// A curve from 0 to 1 over a unit of time that overshoots by `overshoot` on its way.
AnimationCurve overshooting(float overshoot) {
    // Each key is time, value, incoming and outgoing slope. An overshoot of 0.15 climbs to 1.15 at
    // time 0.7 and settles back to 1 at time 1; the zero slopes at the peak and the end keep both
    // turns smooth.
    return AnimationCurve({Keyframe{0.0f, 0.0f, 0.0f, 2.5f}, Keyframe{0.7f, 1.0f + overshoot, 0.0f, 0.0f},
                           Keyframe{1.0f, 1.0f, 0.0f, 0.0f}});
}

// The game service's menu: its button fans the leaderboard and achievements buttons out below it and
// folds them back, each along its own curve.
GameObject* gpgMenu(ZMMainMenuScreen& menu, Transform& panel) {
    GameObject* go = child(panel, "GPGMenu", {140, 420}, {-380, 560});
    // Kept off while it is built and switched on at the end, so that its components do not come
    // alive with half-filled lists.
    go->SetActive(false);
    auto* expandable = go->AddComponent<ZMExpandableMenu>();
    expandable->m_Timer = BRVProgressTimer(0.35f);
    // The folded place of both items is also the toggle's own place, at the top of the menu. Open,
    // they lie 150 and 300 units below it.
    const glm::vec3 closed(0.0f, 140.0f, 0.0f);
    struct Item {
        const char* name;
        void (ZMMainMenuScreen::*op)();
        glm::vec3 open;
        float overshoot;
    };
    for (const Item& item :
         {Item{"GPGLeaderboard", &ZMMainMenuScreen::OnPressLeaderboard, {0, -10, 0}, 0.15f},
          Item{"GPGAchievements", &ZMMainMenuScreen::OnPressAchievements, {0, -160, 0}, 0.25f}}) {
        ui::Button* b = faceButton(go->transform(), item.name, {120, 120}, {closed.x, closed.y},
                                   Color(1.0f, 1.0f, 1.0f, 0.8f), call(menu, item.op));
        // These five lists run in parallel: entry i of each belongs to the same button, so an item
        // must be added to all of them or to none.
        expandable->m_Items.push_back(b->gameObject().ref());
        expandable->m_ClosedLocalPositions.push_back(closed);
        expandable->m_OpenLocalPositions.push_back(item.open);
        expandable->m_OpenCurves.push_back(overshooting(item.overshoot));
        expandable->m_CloseCurves.push_back(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    }
    // The button itself, in the game service's art.
    ui::Button* toggle =
        faceButton(go->transform(), "GPGMenuButton", {140, 140}, {closed.x, closed.y},
                   Color(1.0f, 1.0f, 1.0f, 0.8f), call(*expandable, &ZMExpandableMenu::OnPress));
    GameObject& t = toggle->gameObject();
    auto* swap = t.AddComponent<ZMGPGAssetSwap>();
    swap->m_GPGButtonAsset = menu_art::HeartSprite();
    swap->m_GPGButtonHighlightedAsset = menu_art::HeartSprite();
    t.AddComponent<BRVHDAsset>();
    t.AddComponent<ZMPushButton>();
    go->SetActive(true);
    return go;
}

// The streaks over the whole menu while turbo mode is on.
Ref<ZMTurboImageSequenceTrigger> turboSequence(Transform& panel) {
    GameObject* go = child(panel, "TurboImageSequence", {1080, 1920}, {0, 0});
    // Off until the frames, interval and trigger are all in place, as with the expandable menu.
    go->SetActive(false);
    // The image covers the whole 1080 by 1920 canvas and would otherwise catch the presses meant
    // for the menu below it.
    go->AddComponent<ui::Image>()->raycastTarget = false;
    auto* sequence = go->AddComponent<ImageSequence>();
    sequence->sprites = menu_art::TurboStreakFrames(4);
    // Four frames at 0.06 seconds make a cycle of 0.24 seconds.
    sequence->interval = 0.06f;
    sequence->hideWhenInactive = true;
    auto* trigger = go->AddComponent<ZMTurboImageSequenceTrigger>();
    go->SetActive(true);
    return Ref<ZMTurboImageSequenceTrigger>(trigger);
}

} // namespace

void FillMainMenu(ZMMainMenuScreen& menu, Transform& panel) {
    ui::Text* title = label(panel, "Title", {1000, 300}, {0, 560}, 220, true);
    title->text = "ZUMI";
    // The title is in both lists: it fades when a game starts, and its object is hidden as well.
    menu.fadeUIElementsOnPlay.push_back(
        Ref<UIColorAnimation>(title->gameObject().AddComponent<UIColorAnimation>()));
    menu.hideObjectsOnPlay.push_back(title->gameObject().ref());

    // The handler is written out because OnPressPlay takes an argument, unlike the methods bound
    // with `call`. It holds a ref and not the screen itself, so a press that arrives after the
    // screen is gone does nothing.
    ui::Button* play =
        button<ZMPushButton>(panel, kMenuPlay, {360, 360}, {0, -200}, kYellow, {"PLAY_TITLE", "MENU", 90},
                             [self = Ref<ZMMainMenuScreen>(&menu)] {
                                 if (ZMMainMenuScreen* m = self.get()) m->OnPressPlay(false);
                             });
    // The caption sinks while Play is held; a shimmer sweeps over the button now and then.
    play->gameObject().GetComponent<ZMPushButton>()->contents = Ref<ui::RectTransform>(
        play->transform().Find("Caption")->gameObject().GetComponent<ui::RectTransform>());
    ZMShimmerMask::AddTo(play->transform(), {360, 360});
    // The ring about the Play button turns with the island's spin.
    ui::Image* ring =
        image(play->transform(), "PlayRing", {440, 440}, {0, 0}, Color(1.0f, 1.0f, 1.0f, 0.35f));
    auto* rotator = ring->gameObject().AddComponent<ZMPlayButtonRotator>();
    rotator->trackAxis = glm::vec3(0.0f, 0.0f, 1.0f);
    menu.playButtonRotators.push_back(Ref<ZMPlayButtonRotator>(rotator));
    // Comes after the button is placed, since the hearts take their position from it.
    menu.playButton = Ref<ZMPlayButton>(playButtonHearts(play->gameObject(), panel));

    ui::Button* settings = button(panel, kMenuSettings, {140, 140}, {380, 800}, Color(1.0f, 1.0f, 1.0f, 0.8f),
                                  {}, call(menu, &ZMMainMenuScreen::OnPressSettings));
    menu.hideObjectsOnPlay.push_back(settings->gameObject().ref());

    // The game service's leaderboard and achievements.
    for (ui::Button* b :
         {button(panel, kMenuLeaderboard, {400, 130}, {-220, -495}, kButton,
                 {"LEADERBOARD_TITLE", "MENU", 40}, call(menu, &ZMMainMenuScreen::OnPressLeaderboard)),
          button(panel, kMenuAchievements, {400, 130}, {220, -495}, kButton,
                 {"ACHIEVEMENTS_TITLE", "MENU", 40}, call(menu, &ZMMainMenuScreen::OnPressAchievements))})
        menu.hideObjectsOnPlay.push_back(b->gameObject().ref());

    // The game service's button and the expandable menu are switched off when the screen loads.
    GameObject* leaderboard = child(panel, "LeaderboardButton", {140, 140}, {-380, 800});
    leaderboard->AddComponent<ui::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.8f);
    menu.m_GameCenterButton = leaderboard->ref();
    menu.m_GPGMenu = gpgMenu(menu, panel)->ref();
    menu.turboImageSequence = turboSequence(panel);
    menuPanel(panel);
}

// ----- the end screen -----------------------------------------------------------------------------------

namespace {

ZMGameOverScoreText* goldScore(Transform& panel) {
    // The same place as "ScoreGameOverPlace" in FillGameUI, where the in-game score lands; move
    // one and the flight no longer ends on the digits.
    GameObject* go = child(panel, "GoldScore", {1000, 300}, {0, 150});
    // Shadow and face have the same box and font size, so their digits line up with an offset of 8
    // right and 10 down. The shadow is made first to lie underneath.
    ui::Text* shadow = label(go->transform(), "ScoreShadow", {1000, 300}, {8, -10}, 200, true);
    shadow->color = Color(0.36f, 0.2f, 0.02f, 0.8f);
    ui::Text* face = label(go->transform(), "ScoreText", {1000, 300}, {0, 0}, 200, true);
    face->color = kGold;
    auto* gold = go->AddComponent<ZMGameOverScoreText>();
    gold->colorText = Ref<ui::Text>(face);
    gold->shadowText = Ref<ui::Text>(shadow);
    // The gradient goes on the face alone, and the shadow keeps its flat brown.
    gold->gradientText =
        Ref<BVUIDynamicGradientText>(face->gameObject().AddComponent<BVUIDynamicGradientText>());
    return gold;
}

// Carries the elements from FillEndScreen to endScreenAnimation during the build. The pointers are
// plain and not kept; what outlives the build is stored as refs.
struct EndParts {
    ui::Text* title = nullptr;
    ui::Image *header = nullptr, *container = nullptr;
    ZMGameOverScoreText* gold = nullptr;
    ui::Button *play = nullptr, *menu = nullptr;
};

// The sequencer on the overlay's own object, with the slides and fades of the elements it moves.
void endScreenAnimation(ZMEndScreenOverlay& end, Transform& panel, const EndParts& e) {
    // Every field of `e` must be set by now, because they are all used without a check.
    ui::Image *header = e.header, *container = e.container;
    auto* a = end.gameObject().AddComponent<ZMEndScreenAnimationController>();
    a->hatUnlockAnimationController = Ref<ZMHatUnlockAnimationController>(hat_scenery::BuildHatPanel(panel));
    a->goldScoreText = Ref<ZMGameOverScoreText>(e.gold);
    // The title and the two buttons get offsets in opposite directions, so the title moves from
    // one side and the buttons from the other.
    a->titleAnimation = Ref<BRVUIBasicAnimation>(slide(e.title->gameObject(), {0.0f, 4.0f}));
    a->playButtonAnimation = Ref<BRVUIBasicAnimation>(slide(e.play->gameObject(), {0.0f, -6.0f}));
    a->menuButtonAnimation = Ref<BRVUIBasicAnimation>(slide(e.menu->gameObject(), {0.0f, -6.0f}));
    // The header and container have a zero offset: they stay in place, and their entrance is left
    // to the colour fades added below.
    a->scoreHeaderAnimation = Ref<BRVUIBasicAnimation>(slide(header->gameObject(), {0.0f, 0.0f}));
    a->scoreContainerAnimation = Ref<BRVUIBasicAnimation>(slide(container->gameObject(), {0.0f, 0.0f}));
    a->scoreHeader = Ref<UIColorAnimation>(header->gameObject().AddComponent<UIColorAnimation>());
    a->scoreContainer = Ref<UIColorAnimation>(container->gameObject().AddComponent<UIColorAnimation>());
    // The same 0.25 as the alpha given to "ScoreContainer" in FillEndScreen; if they differ, the
    // fade ends at another strength than the panel was made with.
    a->scoreContainer->alphaMultiplier = 0.25f; // its fade-in ends see-through, as the panel is drawn
}

} // namespace

void FillEndScreen(ZMEndScreenOverlay& end, Transform& panel) {
    EndParts e;
    e.title = label(panel, "ScoreTitle", {1000, 160}, {0, 640}, 90, true); // "NEW BEST SCORE" on one line
    // The best score, shown unless this game beat it.
    GameObject* top = child(panel, "TopScore", {600, 100}, {0, 480});
    localized(top->transform(), "BestTitle", {300, 100}, {-110, 0}, 60, "BEST_TITLE", "GAME_OVER");
    ui::Text* best = label(top->transform(), "BestValue", {300, 100}, {130, 0}, 64, true);
    // No text is set here: the label is bound to the high-score statistic, which supplies the
    // value.
    best->gameObject().AddComponent<UIBasicData>()->dataField = ZUMI::Stat::HighScore;
    e.header = image(panel, "ScoreHeader", {700, 12}, {0, 320}, kGold);
    // Made before the gold score at the same position, so the digits lie over the dark panel.
    e.container = image(panel, "ScoreContainer", {900, 360}, {0, 150}, Color(0.0f, 0.0f, 0.0f, 0.25f));
    e.gold = goldScore(panel);
    // As with the menu's Play button, the ref lets a late press pass without effect.
    e.play = button(panel, kEndPlay, {420, 170}, {0, -260}, kYellow, {"PLAY_TITLE", "GAME_OVER", 80},
                    [self = Ref<ZMEndScreenOverlay>(&end)] {
                        if (ZMEndScreenOverlay* s = self.get()) s->OnPressPlay(false);
                    });
    e.menu = button(panel, kEndMenu, {420, 140}, {0, -450}, kButton, {"MENU_TITLE", "GAME_OVER", 64},
                    call(end, &ZMEndScreenOverlay::OnPressMenu));
    GameObject* polaroid = polaroid_content::BuildPolaroid(panel);
    // The overlay's `scoreLabel` is the headline at the top, not the digits; those are reached
    // through `goldScoreText` of the animation controller.
    end.scoreLabel = Ref<ui::Text>(e.title);
    end.topScoreObject = top->ref();
    end.polaroidAnimationController = polaroid->ref();
    // Left to the end, when all the parts it slides and fades exist.
    endScreenAnimation(end, panel, e);
}

// ----- the pause screen's modals ------------------------------------------------------------------------

namespace {

// The modal's card with its question and body text; returns the card.
Transform& questionCard(BRVModal& modal, Transform& panel, const char* questionKey, const char* bodyKey,
                        GameObject*& body) {
    // The texts and the callers' buttons are children of the card, so their positions count from
    // its middle and move with it.
    Transform& card = modalCard(modal, panel, {900, 700})->transform();
    localized(card, "Question", {820, 160}, {0, 230}, 72, questionKey, "MODALS");
    // Always assigned, so the null that callers pass in is replaced by the time this returns.
    body = &asWritten(localized(card, "Body", {820, 200}, {0, 60}, 48, bodyKey, "MODALS"))->gameObject();
    return card;
}

} // namespace

// The body text is handed to the modal, which can then reach it later; the quit dialog has the
// same layout but keeps no such ref.
void FillRestartModal(ZMRestartLivesModal& modal, Transform& panel) {
    GameObject* body = nullptr;
    Transform& card = questionCard(modal, panel, "RESTART_QUESTION", "RESTART_BODY", body);
    modal.bodyText = body->ref();
    // The two buttons are 360 wide at x = -200 and 200, which leaves 40 between them, with the
    // confirming one on the left in yellow.
    button(card, kRestartConfirm, {360, 150}, {-200, -220}, kYellow, {"YES_TITLE", "MODALS", 64},
           call(modal, &ZMRestartLivesModal::OnRestartClicked));
    // The type is spelled out because the close method belongs to the base class while `modal` is
    // the derived one, and the two would not deduce to a single type.
    button(card, kRestartCancel, {360, 150}, {200, -220}, kButton, {"NO_TITLE", "MODALS", 64},
           call<BRVModal>(modal, &BRVModal::OnCloseClicked));
}

void FillQuitModal(ZMQuitGameModal& modal, Transform& panel) {
    // Needed to satisfy questionCard and then dropped, since this dialog does not change its body
    // text here.
    GameObject* body = nullptr;
    Transform& card = questionCard(modal, panel, "QUIT_QUESTION", "QUIT_BODY", body);
    button(card, kQuitConfirm, {360, 150}, {-200, -220}, kYellow, {"YES_TITLE", "MODALS", 64},
           call(modal, &ZMQuitGameModal::OnQuitClicked));
    // Cancelling goes through the base modal's close, as in the restart dialog, so no method of
    // the quit dialog itself is bound to it.
    button(card, kQuitCancel, {360, 150}, {200, -220}, kButton, {"NO_TITLE", "MODALS", 64},
           call<BRVModal>(modal, &BRVModal::OnCloseClicked));
}

} // namespace screen_content
