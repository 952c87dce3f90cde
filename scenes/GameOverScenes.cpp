/*
 * Builds two alternative game-over screens and the scenes for trying them. Each screen builder
 * makes a shell, adds the screen component, fills its references from freshly made panel children,
 * and activates the shell last. Register ties the screens to their scene names and adds the
 * display templates that the end screen refers to by name. The development scenes use a small
 * presenter object that unloads the current end screen and then presents a replacement, so
 * Register must have run before they open.
 */
#include "scenes/GameOverScenes.hpp"

#include <memory>
#include <string>
#include <utility>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/log.hpp"
#include "eng/particles.hpp"
#include "eng/resources.hpp"
#include "eng/ui.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/UIBasicData.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXMatchType.hpp"
#include "game/core/QXShape.hpp"
#include "game/screens/ZMEndScreen.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameOverOverlay.hpp"
#include "game/screens/ZMGameOverTransitionCamera.hpp"
#include "game/screens/ZMScoreRevealSpriteAnimationManager.hpp"
#include "render/ParticleRealtimeAnimator.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/ScoreRevealArt.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;

namespace game_over_scenes {
namespace {

using namespace ui_parts;

constexpr int kScreenOrder = 30; // where the end screen it stands in for would be
const Color kGold(1.0f, 0.82f, 0.25f, 1.0f);

// The picture the reveal's images show between plays: nothing.
std::shared_ptr<render::Sprite> clearPicture() {
    // Made on the first call and shared from then on, so both halves of the reveal hold the same
    // sprite.
    static const std::shared_ptr<render::Sprite> s = [] {
        auto tex = std::make_shared<render::Texture>(1, 1);
        tex->Apply();
        tex->name = "ScoreRevealClear";
        return render::Sprite::Create(tex);
    }();
    return s;
}

// ----- the game-over overlay ---------------------------------------------------------------------------

// The reveal behind the score: the half burst on the left, the same mirrored on the right.
ZMScoreRevealSpriteAnimationManager* scoreReveal(Transform& panel) {
    GameObject* go = child(panel, "ScoreReveal", {1000, 1000}, {0, 420});
    // Two halves 500 wide, centred at -250 and 250, meet at x = 0 and fill the 1000 wide parent.
    // The negative x scale mirrors the right one, so one picture can serve both.
    ui::Image* left = image(go->transform(), "RevealLeft", {500, 1000}, {-250, 0}, kWhite);
    ui::Image* right = image(go->transform(), "RevealRight", {500, 1000}, {250, 0}, kWhite);
    right->transform().localScale = glm::vec3(-1.0f, 1.0f, 1.0f);
    left->sprite = right->sprite = clearPicture();
    auto* reveal = go->AddComponent<ZMScoreRevealSpriteAnimationManager>();
    reveal->leftImage = Ref<ui::Image>(left);
    reveal->rightImage = Ref<ui::Image>(right);
    return reveal;
}

// The score container's elements, each faded in on the reveal's cue.
std::vector<Ref<UIColorAnimation>> scoreContainer(Transform& panel) {
    ui::Image* box = image(panel, "ScoreContainer", {900, 420}, {0, 400}, Color(0.0f, 0.0f, 0.0f, 0.3f));
    auto* boxFade = box->gameObject().AddComponent<UIColorAnimation>();
    // The same 0.3 as the alpha of the box's colour above; change the two together.
    boxFade->alphaMultiplier = 0.3f; // the box stays see-through when faded in
    ui::Text* title =
        localized(panel, "ScoreTitle", {900, 120}, {0, 560}, 64, "SCORE_TITLE", "GAME_OVER", true);
    auto* titleFade = title->gameObject().AddComponent<UIColorAnimation>();
    return {Ref<UIColorAnimation>(boxFade), Ref<UIColorAnimation>(titleFade)};
}

// The best score, shown when this game did not beat it.
GameObject* bestScorePanel(Transform& panel) {
    GameObject* go = child(panel, "BestScorePanel", {600, 100}, {0, 140});
    localized(go->transform(), "BestTitle", {300, 100}, {-110, 0}, 60, "BEST_TITLE", "GAME_OVER");
    ui::Text* best = label(go->transform(), "BestValue", {300, 100}, {130, 0}, 64, true);
    // The number comes from the high-score stat through this component; no text is written here.
    best->gameObject().AddComponent<UIBasicData>()->dataField = ZUMI::Stat::HighScore;
    return go;
}

// The new high score, with the golden burst that goes off over it when the count-up ends.
GameObject* newHighScorePanel(Transform& panel) {
    // Takes the same place as BestScorePanel, (0, 140), so the two would overlap if both were
    // shown.
    GameObject* go = child(panel, "NewHighScorePanel", {900, 100}, {0, 140});
    localized(go->transform(), "NewBestTitle", {900, 100}, {0, 0}, 64, "HIGHSCORE_TITLE", "GAME_OVER", true)
        ->color = kGold;
    return go;
}

// Centred at height 400 in the panel, like the score label, and pulled 10 units towards -z.
ParticleRealtimeAnimator* newHighscoreBurst(Transform& panel) {
    GameObject* go = scene_parts::make("NewHighscoreBurst", &panel, glm::vec3(0.0f, 400.0f, -10.0f));
    scene_parts::AddSphereBurst(go, {.duration = 1.0f,
                                     .count = 60,
                                     .radius = 20.0f,
                                     .lifetime = MinMax(0.8f, 1.4f),
                                     .speed = MinMax(300.0f, 700.0f),
                                     .size = MinMax(12.0f, 28.0f),
                                     .color = MinMaxColor(kGold, Color(1.0f, 1.0f, 0.8f, 1.0f)),
                                     .gravity = 0.0f});
    auto* a = go->AddComponent<ParticleRealtimeAnimator>();
    a->playOnAwake = false;
    // Emission lasts 1.0 s and a particle lives 1.4 s at most, so the last one can end at 2.4 s,
    // inside this limit. Raise it if either value grows.
    a->forceKillTime = 3.0f;
    return a;
}

// The children are made from back to front: the reveal first, then the score's box, the score, the
// panels and the buttons. The button handlers are bound to this overlay object.
void fillGameOverOverlay(ZMGameOverOverlay& o, Transform& panel) {
    o.scoreRevealAnimationManager = Ref<ZMScoreRevealSpriteAnimationManager>(scoreReveal(panel));
    o.scoreContainerElements = scoreContainer(panel);
    ui::Text* score = label(panel, "ScoreLabel", {1000, 260}, {0, 400}, 200, true);
    score->text = "0";
    o.scoreLabel = Ref<ui::Text>(score);
    o.bestScorePanel = bestScorePanel(panel)->ref();
    o.newHighScorePanel = newHighScorePanel(panel)->ref();
    o.newHighscoreParticleAnimator = Ref<ParticleRealtimeAnimator>(newHighscoreBurst(panel));
    button(panel, kOverlayPlay, {420, 170}, {0, -260}, kYellow, {"PLAY_TITLE", "GAME_OVER", 80},
           call(o, &ZMGameOverOverlay::OnPressPlay));
    button(panel, kOverlayMenu, {400, 140}, {-220, -460}, kButton, {"MENU_TITLE", "GAME_OVER", 64},
           call(o, &ZMGameOverOverlay::OnPressMenu));
    button(panel, kOverlayShare, {400, 140}, {220, -460}, kButton, {"SHARE_TITLE", "GAME_OVER", 64},
           call(o, &ZMGameOverOverlay::OnPressShare));
    // The overlay knows the stage only by its template name, so the template is registered before
    // the name is handed over.
    polaroid_content::RegisterShareImageStageTemplate();
    o.shareImageTemplate = kShareImageStage;
}

// ----- the simple end screen -------------------------------------------------------------------------

constexpr QXMatchType kColours[] = {QXMatchType::Yellow, QXMatchType::Red, QXMatchType::Green,
                                    QXMatchType::Blue};

// A shape as the end screen shows it: its prism in its colour, no gameplay parts.
GameObject* buildDisplayShape(QXMatchType t, Transform* parent) {
    // Indexed by the enum's number: the four entries cover the types in kColours, and a type
    // numbered 4 or higher would read past the end. The 32-sided prism passes for a round one.
    static const int sides[] = {3, 4, 32, 6};
    auto* go = GameObject::Create(std::string("EndScreenShape_") + toString(t), parent);
    // The prism's corner radius of 0.5 becomes 60 units and its depth of 0.4 becomes 48, which
    // fits the 200 by 200 placeholder.
    go->transform().localScale = glm::vec3(120.0f);
    scene_parts::drawn(go, game_meshes::Prism(sides[static_cast<int>(t)], 0.5f, 0.4f),
                       game_meshes::Lit(game_templates::ColorOf(t)));
    return go;
}

GameObject* buildDisplayPiece(QXMatchType t, Transform* parent) {
    auto* go = GameObject::Create(std::string("EndScreenPiece_") + toString(t), parent);
    // Tips the flat piece so that its upward direction (0, 1, 0) becomes about (0, 0.5, -0.87),
    // towards the -z side that the prism's front also faces. No scale is set here; the placeholder
    // in fillEndScreen carries it.
    go->transform().localRotation = glm::quat(glm::radians(glm::vec3(-60.0f, 0.0f, 0.0f)));
    scene_parts::drawn(go, game_templates::PieceMesh(), game_meshes::Lit(game_templates::ColorOf(t)));
    return go;
}

void fillEndScreen(ZMEndScreen& s, Transform& panel) {
    s.backgroundStar = Ref<ui::Image>(image(panel, "BackgroundStar", {700, 700}, {0, 420}, kGold));
    ui::Text* score = label(panel, "ScoreLabel", {1000, 260}, {0, 420}, 200, true);
    // The label follows the current-score stat, so nothing here sets its text.
    score->gameObject().AddComponent<UIBasicData>()->dataField = ZUMI::Stat::CurrentScore;
    s.scoreLabel = Ref<ui::Text>(score);
    s.shape = child(panel, "Shape", {200, 200}, {0, -120})->ref();
    GameObject* piece = child(panel, "PlatformPiece", {200, 200}, {0, -420});
    // Scales whatever is made under the placeholder. The shape's placeholder has no scale, because
    // the display shape brings its own 120.
    piece->transform().localScale = glm::vec3(90.0f);
    s.platformPiece = piece->ref();
    // The screen receives template names, not objects. They are put together from the same
    // prefixes as in registerDisplayTemplates, so the two places must stay in step. Fire gets no
    // entry.
    for (QXMatchType t : kColours)
        s.shapeInfo.shapes.push_back({t, std::string(kEndScreenShape) + toString(t),
                                      std::string(kEndScreenPiece) + toString(t),
                                      game_templates::ColorOf(t)});
}

// The lambdas capture the type by value because they run long after the loop variable is gone.
// Names already registered are left alone, so a second call changes nothing.
void registerDisplayTemplates() {
    for (QXMatchType t : kColours) {
        const std::string shape = std::string(kEndScreenShape) + toString(t);
        const std::string piece = std::string(kEndScreenPiece) + toString(t);
        if (!resources::hasTemplate(shape))
            resources::registerTemplate(shape, [t](Transform* p) { return buildDisplayShape(t, p); });
        if (!resources::hasTemplate(piece))
            resources::registerTemplate(piece, [t](Transform* p) { return buildDisplayPiece(t, p); });
    }
}

// ----- the development scenes ---------------------------------------------------------------------------

// Opened over the menu: the game's end screen goes, so that the screen it presents answers the next game
// over alone.
class AlternativeEndScreen : public Behaviour {
  public:
    AlternativeEndScreen() { setWantsUpdate(false); }
    // Assigned by buildReplacement once AddComponent has returned, so it has to be read in Start
    // and not in Awake. When null, no screen is presented.
    void (*present)() = nullptr;
    void Start() override {
        // The old screen is unloaded before the new one is presented. With no end screen loaded,
        // this step is skipped and the replacement still comes up.
        if (ZMEndScreenOverlay* end = BRVUI::GetScreen<ZMEndScreenOverlay>()) {
            eng::log::info("AlternativeEndScreen: the end screen is unloaded; another screen ends the game");
            end->Unload();
        }
        if (present) present();
    }
};

// The scene name is the one Register ties to BuildGameOverOverlay.
void presentGameOverOverlay() { BRVScreen::Present<ZMGameOverOverlay>(kGameOverOverlay, nullptr); }

// The simple end screen is coloured after the shape the game ended with.
class EndScreenColourer : public Behaviour {
  public:
    EndScreenColourer() { setWantsUpdate(false); }
    void Awake() override {
        // The callback captures this, so the subscription is held in a member and dropped in
        // OnDestroy; otherwise a later game end could call into a destroyed object.
        gameComplete_ = subscribe(QXGameManager::OnGameComplete, [this] { Colour(); });
    }
    void OnDestroy() override { gameComplete_.reset(); }

  private:
    void Colour() {
        // The ball, its shape and the screen are looked up afresh at each game end, and any of
        // them may be missing. In that case, or when the game ended as Fire, which has no entry in
        // the screen's shape list, the colours stay as they were.
        QXShape* shape = QXGameManager::Ball() ? QXGameManager::Ball()->CurrentShape() : nullptr;
        ZMEndScreen* s = BRVUI::GetScreen<ZMEndScreen>();
        if (s && shape && shape->type != QXMatchType::Fire) s->SetShapeType(shape->type);
    }
    Subscription gameComplete_;
};

void presentEndScreen() { BRVScreen::Present<ZMEndScreen>(ZMEndScreen::kSceneName, nullptr); }

void buildReplacement(const char* name, void (*present)()) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<AlternativeEndScreen>()->present = present;
}

} // namespace

void BuildGameOverOverlay(Scene&) {
    ScreenShell p = screenShell(kGameOverOverlay, {.sortingOrder = kScreenOrder});
    fillGameOverOverlay(*addScreen<ZMGameOverOverlay>(p), p.panelTransform());
    // Activation comes after the fill, so callbacks that run on activation find the references
    // set.
    p.go->SetActive(true);
}

void BuildEndScreen(Scene&) {
    ScreenShell p = screenShell(ZMEndScreen::kSceneName, {.sortingOrder = kScreenOrder});
    fillEndScreen(*addScreen<ZMEndScreen>(p), p.panelTransform());
    p.go->SetActive(true);
}

void Register() {
    score_reveal_art::Register();
    registerDisplayTemplates();
    // Both pairs must deduce to exactly the same type, a name and a builder pointer, or the braced
    // list does not compile.
    for (auto [name, build] : {std::pair{kGameOverOverlay, &BuildGameOverOverlay},
                               std::pair{ZMEndScreen::kSceneName, &BuildEndScreen}})
        if (!scene::isRegistered(name)) scene::registerScene(name, build);
}

// The game-over camera at its resting place, looking at a piece; the scene's binding asks it to rise a
// second after the scene opens, as the game-over transition would.
void buildGameOverCamera(Scene&) {
    GameObject* piece = GameObject::Create("GameOverCameraPiece");
    piece->transform().localPosition = {22.0f, 8.0f, -16.0f};
    scene_parts::drawn(piece, game_templates::PieceMesh(),
                       game_meshes::Lit(game_templates::ColorOf(QXMatchType::Red)));
    GameObject* go = GameObject::Create("GameOverCamera");
    auto* cam = go->AddComponent<render::Camera>();
    cam->depth = 20.0f;
    cam->clearFlags = render::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.12f, 0.1f, 0.16f, 1.0f};
    auto* rise = go->AddComponent<ZMGameOverTransitionCamera>();
    // The start position is read from the component itself, so a changed default moves this
    // scene's camera too.
    go->transform().localPosition = rise->defaultPosition;
    rise->TriggerWithDelay(1.0f);
}

void RegisterDevelopmentScenes() {
    // The lambdas capture nothing, which lets them convert to the plain function pointers this
    // table holds.
    const std::pair<const char*, void (*)(Scene&)> scenes[] = {
        {kGameOverCameraTest, buildGameOverCamera},
        {kGameOverOverlayTest,
         [](Scene&) { buildReplacement("GameOverOverlayPresenter", &presentGameOverOverlay); }},
        {kEndScreenTest,
         [](Scene&) {
             // The presenter and the colourer are separate objects because only the colourer is
             // kept when the scene changes; the presenter's work is done after its Start.
             buildReplacement("EndScreenPresenter", &presentEndScreen);
             GameObject* colourer = GameObject::Create("EndScreenColourer");
             colourer->AddComponent<EndScreenColourer>();
             DontDestroyOnLoad(colourer); // it colours the screen game after game, menu or not
         }},
    };
    for (const auto& [name, build] : scenes)
        if (!scene::isRegistered(name)) scene::registerScene(name, build);
}

} // namespace game_over_scenes
